/*
 * Builds the widget for one sticker: a framed square that takes drags, a picture inside it that
 * can pop, and three round controls on its corners. The root holds the StickerOpreation and the
 * frame, and the helpers make the texture, the clip and the controls. bind_touches then routes
 * presses, drags and clicks to the StickerOpreation, so it runs after all the pictures it asks for
 * exist.
 */
#include "app/booth/booth_templates.h"
#include "app/ui_kit.h"
#include "scenes/photobooth/sticker.h"

namespace Zandory {
namespace {

using PhotoBooth::StickerOpreation;

constexpr float side = StickerOpreation::side;

/// A white line round a faint shade, so that it shows on any background.
std::shared_ptr<Texture> frame_texture() {
  constexpr int pixels = 256, line = 3;
  Image image({pixels, pixels}, white);
  for (int y = line; y < pixels - line; ++y) {
    for (int x = line; x < pixels - line; ++x) image.set_pixel(x, y, Color(Vec3(Theme::ink), 0.1f));
  }
  return std::make_shared<Texture>(std::move(image), Sampling{.mipmaps = true});
}

std::shared_ptr<Clip> pop_clip() {
  auto clip = std::make_shared<Clip>();
  clip->name = "pop";
  clip->length = 0.3f;
  // Each of the four times has three values, x, y and z: the scale goes from 0.4 to 1 at 0.1,
  // overshoots to 1.12 at 0.18 and settles at 1 at 0.3. The target must match the name of the
  // child made in sticker_widget.
  clip->tracks.push_back({.target = "Pop",
                          .property = Track::Property::scale,
                          .times = {0, 0.1f, 0.18f, clip->length},
                          .values = {0.4f, 0.4f, 1, 1, 1, 1, 1.12f, 1.12f, 1, 1, 1, 1}});
  return clip;
}

Picture& add_control(Object& frame, const char* name, Vec2 corner, Glyph glyph, Color disc) {
  // A corner is given in signs: {-1, 1} becomes {-side / 2, side / 2}, the top left. The disc is
  // centred on that point, so part of it lies outside the frame.
  Picture& control = add_picture(frame, name, Placement::centered(Vec2(26), corner * side / 2.0f), disc, fully_round);
  add_icon(control.object(), "Glyph", Placement::centered(Vec2(16)), glyph, white);
  as_control<Touchable>(control);
  return control;
}

void bind_touches(StickerOpreation& sticker) {
  // Each picture must already carry a Touchable, since the result is dereferenced at once.
  const auto touches_of = [](const Ref<Picture>& picture) -> Touchable& { return *picture->object().get<Touchable>(); };

  Touchable& body = touches_of(sticker.ItemImage);
  body.drags = true;
  // The sticker is selected first, with the finger's place, and its edit images are dealt with
  // after that.
  body.pressed.connect(sticker, [&sticker](Vec2 finger) {
    sticker.SelectCurentSticker(finger);
    sticker.SelfHideEditImages(true);
  });
  // The handlers hold a plain pointer or reference to the sticker, so they must not run after it
  // is gone.
  body.dragged.connect(sticker, std::bind_front(&StickerOpreation::OnStickerDarg, &sticker));

  Touchable& handle = touches_of(sticker.ScaleOrRotionImage);
  handle.drags = true;
  handle.dragged.connect(sticker, std::bind_front(&StickerOpreation::ScaleOrRotation, &sticker));
  handle.released.connect(sticker, [&sticker](Vec2) { sticker.SelfHideEditImages(true); });

  touches_of(sticker.CloseImage).clicked.connect(sticker, [&sticker] { sticker.DelSticker(); });
  touches_of(sticker.FlipImage).clicked.connect(sticker, [&sticker] { sticker.FlipContentImage(); });
}

}  // namespace

std::shared_ptr<Template> sticker_widget() {
  // The texture and the clip are made once per template and captured, so all the stickers built
  // from it share them.
  return make_template("Sticker", [outline = frame_texture(), pop = pop_clip()](Object& root) {
    auto& sticker = root.add<StickerOpreation>();
    root.add<Panel>(Placement::centered(Vec2(side)));
    sticker.ItemImage = root.add<Picture>();
    sticker.ItemImage->texture = outline;
    as_control<Touchable>(*sticker.ItemImage);

    // The clip scales a parent of the picture, whose own scale says whether it is mirrored.
    Object& popping = root.create_child("Pop");
    sticker.animator = popping.add<Animation>();
    sticker.animator->clip = pop;
    // Disabled at first, so that the pop does not run merely because the widget was built.
    sticker.animator->set_enabled(false);
    sticker.ContenetImage = add_picture(popping, "Content", Placement::filling(4, 4, 4, 4), white);
    sticker.ContenetImage->keeps_aspect = sticker.ContenetImage->takes_touches = true;

    // The controls hang from the root and not from "Pop", so neither the clip nor the mirroring of
    // the content changes them.
    sticker.CloseImage = add_control(root, "Close", {-1, 1}, Glyph::close, Theme::accent);
    sticker.FlipImage = add_control(root, "Flip", {1, 1}, Glyph::flip, Theme::ink);
    sticker.ScaleOrRotionImage = add_control(root, "Handle", {1, -1}, Glyph::turn, Theme::ink);
    bind_touches(sticker);
  });
}

}  // namespace Zandory
