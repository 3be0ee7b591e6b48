/*
 * Builds the photo booth in two forms from the same parts: flat canvases with their own cameras, a
 * camera for the avatars, and the booth component with its stickers and clips. The edited booth
 * stacks three cameras by their order, background, avatars and stickers. The one for renders hands
 * its cameras and pictures to RenderPhotoBoothTexture, and shows the avatars as a picture on the
 * same canvas as the background and the stickers. Both go through add_booth, so a change there
 * reaches both.
 */
#include "app/booth/booth_templates.h"
#include "app/packaged.h"
#include "app/stage.h"
#include "app/ui_kit.h"
#include "scenes/photobooth/booth_square.h"
#include "scenes/photobooth/photo_booth_component.h"
#include "scenes/photobooth/render_photo_booth_texture.h"

namespace Zandory {
namespace {

using namespace PhotoBooth;

/// More than there are; the default eye clip fits them all.
constexpr int eye_shapes = 16;

/// Avatars face +z, so the cameras that see them stand there and look back, `pitch` degrees downwards.
struct Viewpoint {
  Vec3 position;
  float pitch;
  float field_of_view;

  void apply_to(Camera& camera) const {
    // The half turn makes the camera look towards -z. With booth_view, the line of sight drops 4 ×
    // tan 6.3°, about 0.44, on its way to the plane z = 0 and meets it at a height of about 0.86.
    camera.transform().set_local(position, {pitch, 180, 0});
    camera.field_of_view = field_of_view;
  }
};

/// From the height of the faces, so that those stay in the picture as the avatars come closer.
constexpr Viewpoint booth_view{{0, 1.3f, 4}, 6.3f, 28};
// Level, lower and nearer than the booth's view; the camera for renders changes to it when the
// avatar is to be framed.
constexpr Viewpoint portrait_view{{0, 1.19f, 3.2f}, 0, 24};
constexpr Viewpoint pose_view{{0, 1.3f, 4}, 6.5f, 27.5f};

/// Keeps a shadow below an avatar's hips, since it is the clips that move a pair apart.
class FollowingShadow final : public Component {
  void update() override {
    // The shadow has to be a direct child of an object that has a descendant named "hips".
    const Vec3 hips = object().parent()->descendant("hips")->transform.position();
    // Only x and z follow the hips; the height stays as it was, so the shadow does not rise or
    // sink with them.
    transform().set_position({hips.x, transform().position().y, hips.z});
  }
};

std::shared_ptr<Texture> plain_background() {
  constexpr int rows = 64;
  Image image({1, rows});
  // Dividing by rows - 1 lets the blend reach both ends: row 0 is pure blush, row 21 is a third of
  // the way, and row 63 is pure sky. One column is enough, as the colour varies only with the
  // height.
  for (int y = 0; y < rows; ++y) image.set_pixel(0, y, glm::mix(Theme::blush, Theme::sky, y / (rows - 1.0f)));
  return std::make_shared<Texture>(std::move(image));
}

Camera& add_camera(Object& parent, const char* name, int order, std::optional<Color> background) {
  Camera& camera = parent.create_child(name).add<Camera>();
  camera.order = order;
  camera.background = background;
  camera.far_clip = 50;
  return camera;
}

/// A canvas of pixels with a camera of its own, which sees nothing else.
Canvas& add_flat_view(Object& parent, const char* name, int order, std::optional<Color> background) {
  Camera& camera = add_camera(parent, name, order, background);
  // The empty mask keeps the scene's objects out of this view; the canvas is tied to the camera by
  // the assignment below.
  camera.mask = LayerMask::of();
  camera.transform().local_position.z = 10;
  Canvas& canvas = camera.object().create_child("Canvas").add<Canvas>();
  canvas.camera = camera;
  canvas.plane_distance = 1;
  return canvas;
}

Picture& add_background(Canvas& canvas, const Placement& place) {
  Picture& picture = add_picture(canvas.object(), "Background", place, white);
  picture.texture = plain_background();
  return picture;
}

PhotoBoothComponent& add_booth(Object& root, Canvas& sticker_canvas) {
  root.create_child("CharacterRoot").add<CharacterControl>();
  auto& booth = root.add<PhotoBoothComponent>();
  // The stickers go on the canvas that the caller chooses: the front one of the edited booth, or
  // the composed picture of the one for renders.
  booth.stickerParent = add_panel(sticker_canvas.object(), "Stickers", Placement::filling()).object();
  booth.stickerEditTemplate = sticker_widget();

  const auto clip = [](const char* name) { return packaged<Clip>("scenarios/booth.glb", name); };
  booth.leftPoseClip = clip("left_pose");
  booth.rightPoseClip = clip("right_pose");
  // Both sexes get the same list, one clip repeated for each of the 16 places, so that a lookup by
  // eye shape finds an entry.
  booth._defaultMaleEyeClip = booth._defaultFemaleEyeClip = PhotoBoothComponent::Clips(eye_shapes, clip("eyes"));
  // Avatars come and go after the booth is built, so each gets its shadow at the moment it is
  // placed.
  booth.avatar_placed.connect(
      booth, [](Characters::Character& avatar) { add_ground_shadow(avatar.object(), 0.33f).add<FollowingShadow>(); });
  return booth;
}

}  // namespace

std::shared_ptr<Template> editable_booth() {
  return make_template("PhotoBoothComponent", [](Object& root) {
    Canvas& behind = add_flat_view(root, "BackgroundCamera", 1, white);
    Camera& avatars = add_camera(root, "3DCamera", 2, std::nullopt);
    avatars.is_main = true;
    booth_view.apply_to(avatars);
    Canvas& in_front = add_flat_view(root, "UICamera", 3, std::nullopt);

    auto& square = root.add<InitPhotoBooCamereRect>();
    square.backgroundCamera = behind.camera;
    square._3DCamera = avatars;
    square._UICamera = in_front.camera;
    // The sticker canvas must exist before add_booth, which puts the stickers' panel on it.
    add_booth(root, in_front).backGround = add_background(behind, Placement::filling());
  });
}

std::shared_ptr<Template> booth_for_renders() {
  return make_template("PhotoBoothCopy", [](Object& root) {
    Object& cameras = root.create_child("Cameras");
    auto& set = cameras.add<RenderPhotoBoothTexture>();
    set.View3DCamera = add_camera(cameras, "View3DCamera", 0, transparent);
    set.PoseRenderCamera = add_camera(cameras, "PoseRenderCamera", 0, transparent);
    booth_view.apply_to(*set.View3DCamera);
    pose_view.apply_to(*set.PoseRenderCamera);
    // The camera starts with booth_view; this signal overwrites its position, pitch and field of
    // view together.
    set.framing_avatar_view.connect(set, [&set] { portrait_view.apply_to(*set.View3DCamera); });

    Canvas& picture = add_flat_view(cameras, "RenderCamera", 0, white);
    Canvas& background = add_flat_view(cameras, "BgCamera", 0, white);
    // One number fills both sides, so the canvases are square: a screen 1920 high gives 1920 by
    // 1920.
    picture.reference_size = background.reference_size = Vec2(screen_height());
    set.RenderCamera = picture.camera;
    set.BgCamera = background.camera;
    // There are two background pictures: this one is seen by BgCamera alone, the next lies behind
    // the avatars in the composed picture. The booth is given both below.
    set.BgCamera_bg_image = add_background(background, {});
    set.viewBg_rawImage = add_background(picture, {});
    set.view3d_rawImage = add_picture(picture.object(), "Avatars", {}, white);

    PhotoBoothComponent& booth = add_booth(root, picture);
    booth.backGround = set.BgCamera_bg_image;
    booth.bgRenderImg = set.viewBg_rawImage;
    // Touches and keys are for the edited booth.
    booth.set_enabled(false);
    // This has to follow add_booth, which creates the CharacterControl. Only the component is
    // disabled, so its object stays active for the avatars below it.
    root.first_below<CharacterControl>()->set_enabled(false);
  });
}

}  // namespace Zandory
