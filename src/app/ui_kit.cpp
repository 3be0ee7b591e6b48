/*
 * Builds the UI pieces of the scenes by stacking small steps: a panel is a named child with a
 * placement, a picture or label is a component on such a panel, and a control is a component on a
 * picture that has been made to take touches. Buttons, toggles and pills are pictures with further
 * children inside. The functions return the component just made, and callers reach its object
 * through it to add more.
 */
#include "app/ui_kit.h"

#include "platform/core/clock.h"

namespace Zandory {
namespace {

class Spinning final : public Component {
  // Scaled by the frame's time, so the speed doesn't depend on the frame rate: 320 degrees a
  // second is a full turn in 1.125 seconds.
  void update() override { transform().rotate({0, 0, -320 * engine_clock().delta()}); }
};

}  // namespace

Canvas& add_canvas(Object& object) {
  Canvas& canvas = object.add<Canvas>();
  canvas.reference_size = Vec2(1080, 1920);
  return canvas;
}

Panel& add_panel(Object& parent, std::string name, const Placement& place) {
  return parent.create_child(std::move(name)).add<Panel>(place);
}

Picture& add_picture(Object& parent, std::string name, const Placement& place, Color color, float corner_radius) {
  // The panel has to be there first, as it holds the placement that the picture is drawn in.
  Picture& picture = add_panel(parent, std::move(name), place).object().add<Picture>();
  picture.color = color;
  picture.corner_radius = corner_radius;
  return picture;
}

Picture& add_icon(Object& parent, std::string name, const Placement& place, Glyph glyph, Color color) {
  Picture& picture = add_picture(parent, std::move(name), place, color);
  picture.texture = icon(glyph);
  return picture;
}

Label& add_label(Object& parent, std::string name, const Placement& place, std::string text, float size, Color color) {
  Label& label = add_panel(parent, std::move(name), place).object().add<Label>();
  label.text = std::move(text);
  label.font_size = size;
  label.color = color;
  return label;
}

namespace {

Picture& add_disc(Object& parent, std::string name, const Placement& place, Glyph glyph, Color disc, Color line) {
  Picture& picture = add_picture(parent, std::move(name), place, disc, fully_round);
  // The glyph is anchored from 0.24 to 0.76 of the disc, so it takes up 52 percent of it and
  // scales along: 52 units on a disc of 100.
  add_icon(picture.object(), "Glyph", {Vec2(0.24f), Vec2(0.76f), Vec2(0.5f), {}, Vec2(0)}, glyph, line);
  return picture;
}

}  // namespace

Button& add_round_button(Object& parent, std::string name, const Placement& place, Glyph glyph, Color disc,
                         Color line) {
  return as_control<Button>(add_disc(parent, std::move(name), place, glyph, disc, line));
}

Toggle& add_round_toggle(Object& parent, std::string name, const Placement& place, Glyph glyph, Glyph lit) {
  Toggle& toggle = as_control<Toggle>(add_disc(parent, std::move(name), place, glyph, white, Theme::ink));
  // The lit look is a second whole disc that fills the first and hides it, glyph included. As the
  // toggle's mark it shows the state, so nothing needs recolouring.
  toggle.mark = add_disc(toggle.object(), "Lit", Placement::filling(), lit, Theme::accent, white).object();
  // Hidden from the start, so that a new toggle doesn't look lit before it is switched on.
  toggle.mark->set_active(false);
  return toggle;
}

Button& add_pill_button(Object& parent, std::string name, const Placement& place, std::string caption, Color pill,
                        Color text) {
  Picture& picture = add_picture(parent, std::move(name), place, pill, fully_round);
  // The text size comes from the placement's own height, 40 for a pill of 100. A placement that
  // stretches between anchors and leaves `size.y` at 0 would give text of size 0.
  add_label(picture.object(), "Caption", Placement::filling(), std::move(caption), 0.4f * place.size.y, text);
  return as_control<Button>(picture);
}

Toggle& add_pill_toggle(Object& parent, std::string name, const Placement& place, const std::string& caption) {
  Picture& picture = add_picture(parent, std::move(name), place, Theme::card, fully_round);
  add_label(picture.object(), "Caption", Placement::filling(), caption, 0.42f * place.size.y, Theme::muted);
  // The lit pill carries its own copy of the caption, since it covers the muted one beneath. Both
  // captions use the same size and placement, so the text doesn't shift when the state changes.
  Object& lit = add_picture(picture.object(), "Lit", Placement::filling(), Theme::accent, fully_round).object();
  add_label(lit, "Caption", Placement::filling(), caption, 0.42f * place.size.y, white);
  lit.set_active(false);
  Toggle& toggle = as_control<Toggle>(picture);
  toggle.mark = lit;
  return toggle;
}

Picture& add_spinner(Object& parent, std::string name, const Placement& place, Color color) {
  Picture& arc = add_icon(parent, std::move(name), place, Glyph::arc, color);
  arc.object().add<Spinning>();
  return arc;
}

ScrollView& add_scroll_view(Object& parent, std::string name, const Placement& place, bool horizontal) {
  // The picture is invisible and there only to receive touches, so that a drag can also begin
  // between the items of the content.
  ScrollView& view = as_control<ScrollView>(add_picture(parent, std::move(name), place, transparent));
  view.horizontal = horizontal;
  return view;
}

}  // namespace Zandory
