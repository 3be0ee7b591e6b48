/*
 * Builds the scene in which the user's avatar dances in the room or copies the user's face. Three
 * cameras draw over one another: the backdrop with the camera picture, the main one with the
 * avatar, and the overlay with the watermark. The scenario player holds a template for each mode,
 * and the components on a mode's root connect it to what outlasts it: the dance floor, the drawer
 * and the recentre button. The avatar is made once, when the floor starts, and appears there when
 * the floor is open and the avatar is ready, whichever comes last.
 */
#include "app/camera_stage.h"
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "app/ui_kit.h"
#include "assets/manifest/asset_loader.h"
#include "avatar/animation/animation_player.h"
#include "avatar/character_spawner.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressers.h"
#include "editor/small_components.h"
#include "platform/render/collider.h"
#include "platform/storage/settings.h"
#include "scenes/ar/ar_adapter.h"
#include "scenes/ar/character_controllers.h"
#include "scenes/ar/face_ar.h"
#include "scenes/ar/image_taker.h"
#include "scenes/ar/photo_taker.h"
#include "scenes/ar/replay_cam.h"
#include "scenes/ar/room_camera.h"
#include "scenes/ar/scenario_grid.h"
#include "scenes/ar/scenario_player.h"
#include "scenes/ar/ui_root.h"
#include "shell/help.h"
#include "shell/home.h"
#include "tracking/cameras/render_to_model.h"
#include "tracking/face_tracking_worker.h"

namespace Zandory {
namespace {

using Characters::Character;

// Shared by the dance floor and the root of the face mode, so the avatar starts from the same spot
// in both.
constexpr Vec3 standing_place{0, -0.9f, 4};

/// On the object that the avatar stands on in the dance mode. Makes and dresses the user's avatar, and opens that mode.
class DanceFloor final : public Component {
 public:
  /// Whether the avatar plays the default scenario, rather than stand and breathe.
  bool dances = false;

  void open() {
    object().set_active(true);
    open_ = true;
    // Has no effect while the avatar is still being dressed; dressed() then calls it again.
    welcome();
  }

  void close() {
    open_ = false;
    object().set_active(false);
  }

 private:
  void start() override {
    // Keeps the floor hidden until a mode opens it. This would also undo an earlier open(), so the
    // floor has to start before the dance mode does.
    close();
    if (Help::JsonSelfCheck().empty()) {
      settings().set(Help::IS_FORM_SEX, "1");  // A user without a profile is dressed in the default.
    } else {
      Help::UpdateSelfJson();
    }
    const Ref<Character> user = Characters::CharacterSpawner::instance().CreateUser();
    // Keeps the avatar out of view while it is being dressed; welcome() brings it to the floor.
    user->SetLocalPosition(Characters::out_of_sight);
    AR::ScenarioPlayer& player = AR::ScenarioPlayer::instance();
    // The player gets the avatar and its box before anything can ask it to play.
    player._character = user;
    player.mBoxColliderObj = user->characterCenter;
    player.mBoxsize = user->characterCenter->get<BoxCollider>()->size;
    user->object().get<InitAssembleCharacter>()->StartAssembleSelfCharacter({this, [this] { dressed(); }});
  }

  void dressed() {
    Character::user()->animationPlayer->PlayDefaultBreathAnim();
    // The mode may have been left during the dressing. Then the avatar just breathes, and the next
    // open() welcomes it.
    if (open_) welcome();
  }

  void welcome() {
    const Ref<Character> user = Character::user();
    if (!user || !user->ready) return;
    user->object().set_parent(object());
    // Zero is relative to the parent, so the avatar must be on the floor's object first.
    user->transform().set_local(Vec3(0));
    user->SetActive(true);
    if (dances) {
      AR::ScenarioPlayer::instance().PlayDefault();
    } else {
      user->animationPlayer->PlayDefaultBreathAnim();
    }
    Home::instance().ShowCurrentSceneSuccess();
  }

  bool open_ = false;
};

/// Keeps the floor open for as long as the dance mode lasts.
class DanceMode final : public Component {
 public:
  Ref<DanceFloor> floor;

 private:
  void start() override { floor->open(); }
  void on_destroy() override {
    // When the whole scene goes, the floor may be destroyed before the mode.
    if (floor) floor->close();
  }
};

/// On the root of each mode: what the screen shows while that mode lasts.
class ModeControls final : public Component {
 public:
  Ref<UI::AR::ScenarioGrid> drawer;
  /// Brings the avatar back to where the mode began; none in a mode that has nothing to bring back.
  Ref<Button> recentre;

 private:
  void start() override {
    // The host switched modes itself, so it hears nothing of the drawer that this closes.
    drawer->HideImmediate();
    if (!recentre) return;
    recentre->object().set_active(true);
    // Sought on the mode's own root, so a mode that is given the recentre button must also have
    // this component there.
    const Ref<FaceARMoveRotateScale> fingers = object().get<FaceARMoveRotateScale>();
    recentre->clicked.connect(this, [fingers] { fingers->ResetStatus(); });
  }

  void on_destroy() override {
    // The button belongs to the screen and outlasts the mode, so it has to be hidden again for the
    // next one.
    if (recentre) recentre->object().set_active(false);
  }
};

/// A camera that sees only its own canvases.
Camera& add_canvas_camera(std::string name, int order) {
  Object& object = Object::create(std::move(name));
  // On the opposite side of the origin from where avatars wait out of sight.
  object.transform.local_position = -Characters::out_of_sight;
  Camera& camera = object.add<Camera>();
  camera.order = order;
  // Whatever these cameras are to show must be on the "UI" layer, which is why the watermark and
  // the camera picture set it.
  camera.mask = LayerMask::of(layer_named("UI"));
  // A camera that draws after the others must not paint over them. The one with order -1 keeps its
  // background and begins the frame.
  if (order > 0) camera.background = std::nullopt;
  return camera;
}

Object& add_watermark(Camera& camera) {
  camera.object().layer = layer_named("UI");
  Canvas& canvas = add_canvas(camera.object().create_child("Watermark canvas"));
  canvas.camera = camera;
  const Placement corner = Placement::at({1, 0}, {-44, 56}, {270, 84});
  Object& mark = add_picture(canvas.object(), "WaterMark", corner, Theme::shade, fully_round).object();
  add_label(mark, "Name", Placement::filling(), "Zandory", 48, white);
  // Hidden at first. The photo taker and the recorder both receive this object.
  mark.set_active(false);
  return mark;
}

void build_thumbnail(Object& root) {
  root.add<Panel>(Placement::centered({220, 220}));
  Picture& card = root.add<Picture>();
  card.color = Theme::card;
  card.corner_radius = 36;
  as_control<Toggle>(card).mark = add_icon(root, "Mark", Placement::filling(), Glyph::ring, Theme::accent).object();

  auto& thumbnail = root.add<UI::AR::ScenarioToggle>();
  thumbnail.rawImage = add_picture(root, "Picture", Placement::filling(20, 20, 20, 20), white);
  thumbnail.iconDownloadingImage = add_spinner(root, "Waiting", Placement::centered({70, 70}));
  Picture& download = add_picture(root, "Download", Placement::filling(), transparent);
  thumbnail.downloadButton = as_control<Button>(download);
  // The cover fills the whole thumbnail, so while it is active a press anywhere on it goes to
  // OnClick() and not to the toggle below.
  thumbnail.downloadButton->clicked.connect(thumbnail, [&thumbnail] { thumbnail.OnClick(); });
  thumbnail.statusImage =
      add_icon(download.object(), "Status", Placement::at({1, 0}, {-8, 8}, {60, 60}), Glyph::download, Theme::muted);
  add_picture(thumbnail.statusImage->object(), "Progress", Placement::filling(), Theme::accent, fully_round).fill_from =
      Picture::Fill::radial;
  thumbnail.downloadingSpriteBG = thumbnail.downloadingSprite = icon(Glyph::ring);
  thumbnail.retrySprite = icon(Glyph::retry);
}

/// What the modes put on the screen.
struct Controls {
  UI::AR::ScenarioGrid& drawer;
  Button& recentre;
};

/// A drawer that lies below the screen's edge until its button is pressed.
UI::AR::ScenarioGrid& add_scenario_drawer(Object& screen, bool for_two) {
  constexpr float height = 620;
  Button& opener = add_round_button(screen, "Scenarios", Placement::at({0, 0}, {40, 56}, {112, 112}), Glyph::music);
  // The sheet is 620 + 48 = 668 high and starts 668 down, just out of view. Opening lifts it by
  // 620, so the last 48 stay below the screen's edge and hide the rounded lower corners.
  Picture& sheet = add_picture(screen, "Drawer", Placement::bottom(height + 48, -height - 48), white, 48);
  // The sheet itself takes touches, so those that fall between the thumbnails end on it.
  sheet.takes_touches = true;
  Object& drawer = sheet.object();
  drawer.add<Animation>();
  add_label(drawer, "Title", Placement::top(130), "Dances", 46);
  Button& closer =
      add_round_button(drawer, "Close", Placement::at({1, 1}, {-30, -22}, {86, 86}), Glyph::close, Theme::card);

  ScrollView& scroll = add_scroll_view(drawer, "Scroll", Placement::filling(40, 48, 40, 130));
  scroll.content = add_panel(scroll.object(), "Grid", Placement::top(0));
  Object& content = scroll.content->object();
  // No dance has to be chosen.
  content.add<ToggleGroup>().allows_none = true;
  GridLayout& layout = content.add<GridLayout>();
  layout.cell = {220, 220};
  layout.spacing = {40, 40};

  const auto slide = [](const char* name, float from, float to) {
    const auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->length = 0.2f;
    // Two keys, at 0 and 0.2 seconds, with x, y and z for each, so only y moves. The track names
    // the sheet, and a new name for that object has to be given here too.
    clip->tracks = {{"Drawer", Track::Property::position, {0, clip->length}, {0, from, 0, 0, to, 0}}};
    return clip;
  };
  // The two grids differ in type alone; the caller sees either as a ScenarioGrid.
  UI::AR::ScenarioGrid& grid = for_two ? content.add<UI::AR::MultiScenarioGrid>() : content.add<UI::AR::ScenarioGrid>();
  grid.toggleTemplate = make_template("Scenario", build_thumbnail);
  grid.mShowClip = slide("Show", 0, height);
  grid.mHideClip = slide("Hide", height, 0);
  // Both keys hold the closed position, so the drawer is down from the clip's first moment,
  // without a slide.
  grid.mHideImmediateClip = slide("Hidden", 0, 0);
  grid.showPanel = opener;
  opener.clicked.connect(grid, [&grid] { grid.Show(); });
  closer.clicked.connect(grid, [&grid] { grid.Hide(); });
  return grid;
}

/// A column down the right edge, level with the back button.
Placement switch_place(int row) { return Placement::at({1, 1}, {-40, -60 - 144.0f * row}, {112, 112}); }

Controls add_screen(bool for_two) {
  Object& screen = Object::create("UIRoot");
  add_canvas(screen);
  auto& root = screen.add<UI::AR::UIRoot>();
  add_round_button(screen, "Back", Placement::at({0, 1}, {40, -60}, {112, 112}), Glyph::back)
      .clicked.connect(root, [&root] { root.OnBack(); });

  // Touches that begin on these make no gestures, whatever an earlier scene chose.
  screen.add<UI::UICompatibility>();
  UI::UICompatibility::SetCompatibility(true);
  // Rows are 144 apart and the buttons 112 high, which leaves 32 between them. Row 0 lies at -60
  // and row 3 at -492.
  add_round_toggle(screen, "Music", switch_place(0), Glyph::sound, Glyph::muted)
      .changed.connect(root, [&root](bool muted) { root.OnMusicValueChange(muted); });
  add_round_toggle(screen, "Flashlight", switch_place(1), Glyph::torch, Glyph::torch)
      .changed.connect(root, &UI::AR::UIRoot::OnFlashlightValueChanged);
  // Start and stop are two functions, so the new state picks one.
  add_round_toggle(screen, "Playing", switch_place(2), Glyph::play, Glyph::stop).changed.connect(root, [](bool on) {
    on ? UI::AR::UIRoot::OnStartPlaying() : UI::AR::UIRoot::OnStopPlaying();
  });
  Button& recentre = add_round_button(screen, "Recentre", switch_place(3), Glyph::recentre);
  // Stays hidden until a mode that was given this button starts.
  recentre.object().set_active(false);
  return {add_scenario_drawer(screen, for_two), recentre};
}

void add_modes(AR::ScenarioPlayer& player, Camera& backdrop, DanceFloor& floor, const Controls& controls) {
  const auto add_picture_below = [&backdrop](Object& root) -> Picture& {
    Object& holder = root.create_child("Camera picture");
    holder.layer = layer_named("UI");
    return add_camera_picture(holder, backdrop);
  };
  // The controls are copied because the caller's are a temporary, and the template is built after
  // it is gone. The floor is a component of the scene and is captured by reference.
  player.mARDancePre = make_template("Dance mode", [=, &floor](Object& root) {
    root.add<AR::RoomCamera>().RawImg_BackGroud = add_picture_below(root);
    // Opening and closing the floor follows this component's life, so leaving the mode hides the
    // avatar's floor without a further call.
    root.add<DanceMode>().floor = floor;
    root.add<ModeControls>().drawer = controls.drawer;
  });
  player.mFaceARPre = make_template("Face mode", [=, &backdrop](Object& root) {
    root.transform.local_position = standing_place;
    root.add<FaceARCharactor>();
    FaceARMoveRotateScale& fingers = root.add<FaceARMoveRotateScale>();
    fingers.myCamera = Camera::main();
    // The gestures act on the mode's root, which stands at the avatar's place.
    fingers.characterRoot = root;
    auto& shown = root.add<ModeControls>();
    shown.drawer = controls.drawer;
    // The dance mode sets no such button, so it shows in the face mode alone.
    shown.recentre = controls.recentre;
    add_live_camera(root.create_child("RenderToModel"), {backdrop, add_picture_below(root)}).ifTrackPos = false;
    // The mode can be built again while a worker from an earlier time still runs, and one is
    // enough.
    if (!FaceTrackingWorker::instance()) add_tracking_worker();
  });
}

DanceFloor& add_ar_scene(bool for_two) {
  Camera& backdrop = add_canvas_camera("Backdrop camera", -1);
  Camera& overlay = add_canvas_camera("Watermark camera", 1);
  Camera& camera = Object::create("Main Camera").add<Camera>();
  camera.is_main = true;
  camera.field_of_view = fitted_field_of_view(36);
  // Without a background of its own, this camera leaves the backdrop's picture visible behind the
  // avatar.
  camera.background = std::nullopt;
  camera.object().add<AR::ARDebugAdapter>();

  Object& root = Object::create("Character Root");
  // The half turn makes the avatar face the camera.
  root.transform.set_local(standing_place, {0, 180, 0});
  root.add<AR::CharacterController>();
  add_ground_shadow(root);
  DanceFloor& floor = root.add<DanceFloor>();

  Object& watermark = add_watermark(overlay);
  Object::create("PhotoTaker").add<UI::AR::PhotoTaker>().watermark = watermark;
  Object::create("ImageTaker").add<ImageTaker>();
  ARReplayCam& recorder = Object::create("ARReplayCam").add<ARReplayCam>();
  // Listed from back to front, as they draw: the camera picture, the avatar, the watermark.
  recorder.cameras = {backdrop, camera, overlay};
  recorder.logo = watermark;
  recorder.microphoneSource = recorder.object().add<AudioSource>();
  recorder.microphoneSource->mute = true;

  // DanceFloor::start() asks for this instance, so the player is made while the scene is being
  // built.
  AR::ScenarioPlayer& player = Object::create("ScenarioPlayer").add<AR::ScenarioPlayer>();
  player.mDefaultScenarioAssetID = "assets/scenario/dance_disco";
  player.mARReplayCam = recorder;
  add_modes(player, backdrop, floor, add_screen(for_two));
  // Last, because it needs the templates that add_modes() has just set.
  player.UseARDanceNow();
  return floor;
}

}  // namespace

void ar_scene(bool for_two) { add_ar_scene(for_two); }

void test_ar_scene(bool for_two) {
  CommonUtils::AssetManagement::AssetLoader::instance().Init();
  // In time although the scene is already built: the value is read when the avatar is welcomed,
  // which has to wait until it is dressed.
  add_ar_scene(for_two).dances = true;
}

}  // namespace Zandory
