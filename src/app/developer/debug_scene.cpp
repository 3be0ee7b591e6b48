/*
 * Adds a developer's screen on top of the avatar setup scene: buttons for parts and poses, inputs
 * for the camera and the stand, a log panel, effect keys and a frame rate. debug_scene runs the
 * setup scene first, because the helpers look up the objects it makes. Each helper is handed a
 * component on the UI object and connects its controls to that component's handlers. The first
 * three share one ButtonColumns, so their controls follow on from one another.
 */
#include "app/camera_stage.h"
#include "app/developer/developer_scenes.h"
#include "app/scenes/scenes.h"
#include "app/ui_kit.h"
#include "debug/effect_controller.h"
#include "debug/panels.h"
#include "debug/readouts.h"
#include "debug/test_buttons.h"

namespace Zandory {
namespace {

/// Fills a column down the left edge of the screen, then one down the right.
class ButtonColumns {
 public:
  explicit ButtonColumns(Object& ui) : ui_(ui) {}

  /// Named as its handler, and captioned without the verb.
  void add(std::string_view handler, Component& owner, std::function<void()> action, Color color = Theme::ink) {
    const std::string name(handler);
    // "ChangeView" is captioned "View" and "OnTestRender" is "TestRender". Both words are removed
    // wherever they occur, so a part's name that contained one would lose it too.
    const std::string caption = replace_all(replace_all(name, "Change", ""), "On", "");
    add_pill_button(ui_, name, next(), caption, color).clicked.connect(owner, std::move(action));
  }

  /// An input for a number, behind its caption.
  void add_input(const std::string& name, float value, Component& owner,
                 std::function<void(const std::string&)> apply) {
    Picture& field = add_picture(ui_, name, next(), white, 14);
    add_label(field.object(), "Caption", Placement::filling(14), name, 26, Theme::muted).alignment.x = 0;
    TextInput& input = as_control<TextInput>(field);
    // The caption is aligned left and the value right within one field, so the two share a line.
    // The input writes to the label it is given here.
    input.label = add_label(field.object(), "Text", Placement::filling(0, 0, 14), fmt::format("{}", value), 26);
    input.label->alignment.x = 1;
    input.submitted.connect(owner, std::move(apply));
  }

 private:
  // With two columns there are 44 places; a 45th control would land on the 23rd.
  static constexpr int rows = 22;

  Placement next() {
    const int row = count_ % rows;
    // The count goes up only after both the row and the side are taken from it. Count 21 gives row
    // 21 on the left, at height 0.955 - 0.903 = 0.052, and count 22 gives row 0 on the right.
    const bool left = count_++ < rows;
    const float height = 0.955f - 0.043f * static_cast<float>(row);
    return Placement::at({left ? 0 : 1, height}, {left ? 14 : -14, 0}, {210, 66});
  }

  Object& ui_;
  int count_ = 0;
};

void add_part_buttons(ButtonColumns& columns, UTCharacter& parts) {
  parts.characterSetup = world().find<CharacterSetup::CharacterSetup>();
  for (const UTCharacter::PartButton& part : UTCharacter::part_buttons()) {
    // The handler keeps a reference to the entry, not a copy, so the table behind part_buttons()
    // has to outlive the buttons.
    columns.add(part.button, parts, [&] { parts.press(part); });
  }
  columns.add(
      "ChangeView", parts, [&] { parts.ChangeView(); }, Theme::accent);
}

void add_pose_buttons(ButtonColumns& columns, UTQuibRenderTest& poses) {
  // The renderer must be added before the search on the next line, which looks for its component.
  add_posed_renderer();
  poses.render = world().find<TovikaPhotoRenderComponent>();
  poses.renderImg = add_picture(poses.object(), "Pose", Placement::at({0.5f, 0}, {0, 20}, Vec2(512)), transparent);
  columns.add(
      "OnTestRender", poses, [&] { poses.OnTestRender(); }, Theme::accent);
  columns.add(
      "OnTestRender2", poses, [&] { poses.OnTestRender2(); }, Theme::accent);
}

/// With no camera picture here, the avatar's stand takes the background's place.
void add_tuning(ButtonColumns& columns, UI::UIDebug& tuning) {
  using UI::UIDebug;
  tuning.arCamera = world().find<Camera>();
  tuning.bg = Object::find("CharacterSetup");
  // The camera's fields start from its current clip distances, the others from fixed values of 0
  // and 1. These are only shown: a handler runs when its input is submitted. The first entry is
  // spelled as a tuple so that the list has a type for the rest.
  for (const auto& [name, value, handler] : {std::tuple("Far", tuning.arCamera->far_clip, &UIDebug::OnUpdateCameraFar),
                                             {"Near", tuning.arCamera->near_clip, &UIDebug::OnUpdateCameraNear},
                                             {"Offset", 0.0f, &UIDebug::OnUpdateBGOffset},
                                             {"Scale x", 1.0f, &UIDebug::OnUpdateBGScaleX},
                                             {"Scale y", 1.0f, &UIDebug::OnUpdateBGScaleY},
                                             {"Scale z", 1.0f, &UIDebug::OnUpdateBGScaleZ}}) {
    columns.add_input(name, value, tuning, std::bind_front(handler, &tuning));
  }
}

/// Where a developer reads the log and notes the number of a bug, below the frame rate.
void add_log_panel(Object& ui) {
  Object& panel = add_picture(ui, "Log", Placement::at({0.5f, 1}, {0, -70}, {600, 180}), Theme::shade, 14).object();
  auto& log = panel.add<CommonUtils::LogPanel>();
  // The 84 keeps the text clear of the row of controls below it, which ends at 12 + 60 = 72.
  log.logText = add_label(panel, "Text", Placement::filling(16, 84, 16, 12), "", 24, white);
  log.logText->alignment = {0, 1};

  Picture& field = add_picture(panel, "Bug No.", Placement::at({0, 0}, {12, 12}, {330, 60}), white, 12);
  add_label(field.object(), "Caption", Placement::filling(14), "Bug No.", 26, Theme::muted).alignment.x = 0;
  log.bugNo = as_control<TextInput>(field);
  log.bugNo->label = add_label(field.object(), "Text", Placement::filling(0, 0, 14), "", 26);
  log.bugNo->label->alignment.x = 1;
  add_pill_button(panel, "Send", Placement::at({1, 0}, {-136, 12}, {110, 60}), "Send", Theme::accent)
      .clicked.connect(log, [&log] { log.Send(); });
  // Save reaches from 12 to 122 in from the right edge and Send begins at 136, which leaves a gap
  // of 14.
  add_pill_button(panel, "Save", Placement::at({1, 0}, {-12, 12}, {110, 60}), "Save", Theme::accent)
      .clicked.connect(log, [&log] { log.Save(); });
}

}  // namespace

void debug_scene() {
  // This has to come first: the helpers search the world for the CharacterSetup and for a camera,
  // and use what they find straight away.
  avatar_setup_scene();
  Object& ui = add_canvas(Object::create("UI")).object();
  // One instance serves all three helpers, since its count decides the next free place; a second
  // would start again at the top left.
  ButtonColumns columns(ui);
  add_part_buttons(columns, ui.add<UTCharacter>());
  add_pose_buttons(columns, ui.add<UTQuibRenderTest>());
  add_tuning(columns, ui.add<UI::UIDebug>());
  add_log_panel(ui);

  Object& keys = Object::create("EffectController");
  keys.add<EffectController>();
  keys.add<FPSDisplay>();
  add_label(ui, "Keys", Placement::bottom(50, 14), "F, G, H: an effect.  C: none.", 30);
  // The label starts empty, and the counter sits on the label's own object.
  add_label(ui, "Frame rate", Placement::at({1, 0}, {-14, 14}, {210, 50}), "", 30)
      .object()
      .add<CommonUtils::FpsCounter>();
}

}  // namespace Zandory
