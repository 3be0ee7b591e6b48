/*
 * Builds the scenes that show face tracking and the camera at work, and registers them by name.
 * Each scene function first makes the same stage, controller object, canvas and switch button,
 * then adds the camera driver or view under trial to the controller and hands it the parts it
 * needs. The local Demo goes when the function returns, while the objects it refers to stay in the
 * scene, so callbacks hold on to components and not to the Demo.
 */
#include "app/avatars/avatars.h"
#include "app/camera_stage.h"
#include "app/developer/developer_scenes.h"
#include "app/ui_kit.h"
#include "debug/tracking_views.h"
#include "platform/core/scenes.h"
#include "tracking/cameras/render_for_camera.h"
#include "tracking/cameras/render_simple.h"
#include "tracking/cameras/render_to_texture.h"
#include "tracking/older_drivers.h"

namespace Zandory {
namespace {

constexpr Vec2 pill{250, 96};

// The offset runs from the middle of the bottom edge, so a negative x lies left of the centre.
Placement in_bottom_row(float x) { return Placement::at({0.5f, 0}, {x, 70}, pill); }

/// What every demo has.
struct Demo {
  // Members are made in the order of declaration. The button is placed on the canvas, so ui has to
  // stay above switch_button.
  CameraStage stage = add_camera_stage(Object::create("Main Camera"));
  Object& controller = Object::create("Controller");
  Object& ui = add_canvas(Object::create("UI")).object();
  Button& switch_button = add_round_button(ui, "Switch", Placement::at({1, 1}, {-48, -48}, Vec2(130)), Glyph::flip);

  template <class View>
  View& add_view() const {
    add_tracking_worker();
    View& view = controller.add<View>();
    view.Btn_Switch = switch_button;
    return view;
  }

  Object& add_face_hint() const {
    Object& hint = add_picture(ui, "No face", Placement::centered({560, 130}), Theme::shade, fully_round).object();
    add_label(hint, "Caption", Placement::filling(), "No face in view", 54, white);
    return hint;
  }
};

/// In the tracker's millimetres.
Object& add_head(Sex sex, const Ref<Object>& parent) {
  Object& head = head_figure(sex)->instantiate(parent);
  head.transform.local_scale = Vec3(120);
  return head;
}

/// A head that stays in the middle unless the position is followed.
StdController& add_older_head(Sex sex, RenderToModel& camera) {
  // The older driver mirrors for the rear camera, and the background for the front one. Between two mirrors, its
  // movements are turned round and the head is not.
  Object& mirror = Object::create(name_of(sex));
  mirror.transform.local_scale.x = -1;
  Object& neck = mirror.create_child("Neck");
  neck.transform.set_local({0, -30, 520}, {0, 180, 0});
  // The head's x scale becomes -120; under the mirror's -1 that is 120 again, so the head itself
  // is not reversed.
  add_head(sex, neck).transform.local_scale.x *= -1;

  HeadController_Old& driver = neck.add<HeadController_Old>();
  driver.rtm = camera;
  // The controller tells only of a switch's beginning.
  camera_service().preview_started.connect(driver, [&driver] { driver.OnSwitchCamera(false); });
  // The controller sits on the outermost object, so switching that object off hides the neck and
  // the head with it.
  return mirror.add<StdController>();
}

void tracking_demo() {
  const Demo demo;
  RenderToModel& camera = add_live_camera(demo.controller, demo.stage);
  auto& view = demo.add_view<UIManagerForDataOut>();
  view.Image_FaceDetect = demo.add_face_hint();
  view.enableTrack = add_pill_toggle(demo.ui, "Position", in_bottom_row(330), "Position");
  view.enableTrack->set_on(true);
  // The controller hides the picture only until the camera's next frame; its canvas keeps it away.
  view.enableTrack->changed.connect(
      view, [canvas = demo.stage.background.object().parent()](bool on) { canvas->set_active(on); });
  // This colour is what remains behind the heads once "Position" turns the background canvas off.
  demo.stage.camera.background = Theme::sky;

  ToggleGroup& heads = demo.ui.add<ToggleGroup>();
  // Without this one head would have to stay on; with it both can be off.
  heads.allows_none = true;
  for (const auto& [sex, caption, x] : {std::tuple(Sex::female, "Girl", -330), std::tuple(Sex::male, "Boy", -60)}) {
    Toggle& toggle = add_pill_toggle(demo.ui, caption, in_bottom_row(x), caption);
    toggle.group = heads;
    toggle.set_on(sex == Sex::female);
    // Both lists grow in the same pass, so an index means the same head in each: 0 is the girl, 1
    // the boy.
    view.togglefaces.emplace_back(toggle);
    // The head takes its first state from its toggle, so the girl begins visible and the boy
    // hidden.
    view.stcs.emplace_back(add_older_head(sex, camera))->object().set_active(toggle.on());
  }
}

void tracking_demo_multiple() {
  const Demo demo;
  add_live_camera(demo.controller, demo.stage);
  demo.add_view<UIManagerForDataOut_Multiple>().text = "A head for each of up to four faces";
  for (int face = 0; face < 4; ++face) {
    // Faces 0 and 2 get the male head, 1 and 3 the female one. The figure must bring its own
    // HeadController and Character.
    HeadController& head = *add_head(face % 2 == 0 ? Sex::male : Sex::female, nullptr).get<HeadController>();
    head.faceid = face;
    head.mCharacter = head.object().get<Characters::Character>();
    // Comes after the face number and the character are set, so that both are there when the
    // controller is enabled.
    head.set_enabled(true);
  }
}

void tracking_demo_simple() {
  const Demo demo;
  demo.stage.background.panel().size = Vec2(16, 9) * 216.0f;  // The screen shows the middle of a landscape frame.
  demo.controller.add<RenderSimple>().RawImg_BackGroud = demo.stage.background;
  demo.add_view<UIManagerSimple>().Image_FaceDetect = demo.add_face_hint();
}

void camera_only() {
  const Demo demo;
  auto& camera = demo.controller.add<RenderForCamera>();
  camera.RawImg_BackGroud = demo.stage.background;
  camera.camera3d = demo.stage.camera;
  // There is no view in this scene to take the switch button, so it is connected by hand.
  demo.switch_button.clicked.connect(camera, [&camera] { camera.SwitchCamera(); });
  // Last, because the picture and the camera it works with are set above.
  camera.InitApplication();
}

/// A toggle for each slot, which says what the slot holds.
class SlotRow final : public Component {
 public:
  explicit SlotRow(RenderToTexture& items) : items_(items) {}

  int chosen = 0;

 private:
  void awake() override {
    ToggleGroup& group = object().add<ToggleGroup>();
    for (int slot = 0; slot < RenderToTexture::SLOTLENGTH; ++slot) {
      // Two rows of five: slots 0 to 4 above, 5 to 9 below, with x from -408 to 408. Slot 7 has 7
      // % 5 - 2 = 0 and lies in the middle of the lower row.
      const Vec2 place(204 * (slot % 5 - 2), slot < 5 ? 55 : -55);
      Toggle& toggle =
          add_pill_toggle(object(), fmt::format("Slot {}", slot), Placement::centered({190, 90}, place), "");
      toggle.group = group;
      toggle.set_on(slot == chosen);
      // Choosing another slot also turns the old toggle off. That event leaves the number as it
      // is, so it does not matter which of the two events comes first.
      toggle.changed.connect(this, [this, slot](bool on) { chosen = on ? slot : chosen; });
    }
  }

  void update() override {
    for (int slot = 0; slot < RenderToTexture::SLOTLENGTH; ++slot) {
      const std::string title = items_->GetItemParams(slot, "title");
      // Finds the toggle by its position among the children, so nothing else may be added to this
      // object before the toggles. Every label below the toggle gets the same text.
      for (const Ref<Label>& caption : object().child(slot)->all_below<Label>(Search::all)) {
        // Slot 3 reads "3" while it has no title and "3 Hat" once its item's title is "Hat".
        caption->text = title.empty() ? std::to_string(slot) : fmt::format("{} {}", slot, title);
      }
    }
  }

  Ref<RenderToTexture> items_;
};

void tracker_items() {
  const Demo demo;
  add_tracking_worker();
  auto& items = demo.controller.add<RenderToTexture>();
  items.RawImg_BackGroud = demo.stage.background;
  demo.switch_button.clicked.connect(items, [&items] { items.SwitchCamera(); });

  Object& sheet = add_picture(demo.ui, "Sheet", Placement::bottom(520), white).object();
  add_label(sheet, "Title", Placement::top(90, 10), "Choose a slot, then what goes into it", 38, Theme::muted);
  SlotRow& slots = add_panel(sheet, "Slots", Placement::top(220, 105)).object().add<SlotRow>(items);

  // The step is added before each button is placed, so the five buttons stand at -408, -204, 0,
  // 204 and 408, in line with the columns of slots.
  float x = -612;
  const auto add_button = [&](const std::string& name, Color color, std::function<void()> action) {
    add_pill_button(sheet, name, Placement::at({0.5f, 0}, {x += 204, 50}, {190, 96}), name, color)
        .clicked.connect(items, std::move(action));
  };
  for (const std::string name : {"Hat", "Mask", "Stars"}) {
    // The name is copied because the loop's variable is gone by the time of a press. The slot row
    // is held by reference, so the slot chosen at that moment counts.
    add_button(name, Theme::accent, [&items, &slots, name] {
      items.run(items.LoadItem({name, "tracker/items/" + name + ".bytes"}, slots.chosen));
    });
  }
  add_button("Unload", Theme::ink, [&] { items.UnLoadItem(slots.chosen); });
  add_button("Clear", Theme::ink, [&] { items.UnLoadAllItems(); });
}

}  // namespace

void add_tracking_demos() {
  scenes().add("Tracking Demo", tracking_demo);
  scenes().add("Tracking Demo Multiple", tracking_demo_multiple);
  scenes().add("Tracking Demo Simple", tracking_demo_simple);
  scenes().add("Tracker Items", tracker_items);
  scenes().add("Camera Only", camera_only);
}

}  // namespace Zandory
