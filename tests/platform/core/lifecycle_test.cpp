/*
 * Records the callbacks of components as text and compares their order with the expected one. A
 * Witness writes "object event" into a list owned by the fixture, and can run a reaction inside a
 * chosen callback, which is how the tests destroy objects or throw in the middle of a step.
 * `taken()` empties the list as it returns it, so each check sees only what happened since the
 * last. The final test puts a signal under the same kind of stress.
 */
#include "platform/core/scenes.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using Events = std::vector<std::string>;

struct Witness : Component {
  explicit Witness(Events& events) : events(events) {}

  void note(const std::string& event) {
    events.push_back(object().name + " " + event);
    // The event is recorded before the reaction runs, since the reaction may destroy this
    // component or throw.
    if (event == trigger) reaction();
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

  Events& events;
  std::string trigger;
  std::function<void()> reaction;
};

struct Lifecycle : EngineTest {
  // Witnesses still alive write to `events` while the runtime shuts down. Members of this class go
  // before those of its base, so the runtime has to be ended here, while the list exists.
  ~Lifecycle() override { runtime.reset(); }
  Events taken() { return std::exchange(events, {}); }

  Events events;
};

TEST_F(Lifecycle, FollowsTheObjectAndItsAncestors) {
  Object& parent = Object::create("parent");
  parent.set_active(false);
  // Under an inactive parent the component is not even woken; `awake` waits for the first
  // activation.
  const Ref<Witness> witness = parent.create_child("a").add<Witness>(events);
  frames();
  EXPECT_THAT(taken(), IsEmpty());

  parent.set_active(true);
  frames(2);
  EXPECT_THAT(taken(), ElementsAre("a awake", "a enable", "a start", "a update", "a update"));

  witness->set_enabled(false);
  frames();
  witness->set_enabled(true);
  // Destruction is put off to the next frame: until then the reference holds, although `find` no
  // longer returns the object. The component gets no further update.
  parent.destroy();
  EXPECT_TRUE(witness);
  EXPECT_FALSE(Object::find("a"));
  frames();
  EXPECT_THAT(taken(), ElementsAre("a disable", "a enable", "a disable", "a destroy"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->enabled(), MissingReference);
}

TEST_F(Lifecycle, ATemplateWakesWhenBuiltAndLeavesNothingWhenItFails) {
  const Template pair("a", [&](Object& root) {
    root.add<Witness>(events);
    root.create_child("b").add<Witness>(events);
    events.push_back("built");
  });
  pair.instantiate();
  // Nothing wakes until the builder has finished. Then each object is woken and enabled before its
  // child.
  EXPECT_THAT(taken(), ElementsAre("built", "a awake", "a enable", "b awake", "b enable"));
  // The sample is built as well, but its components are never woken.
  EXPECT_TRUE(pair.sample()->child("b"));
  EXPECT_THAT(taken(), ElementsAre("built"));

  const Template broken("c", [&](Object& root) {
    root.add<Witness>(events);
    throw std::runtime_error("no");
  });
  EXPECT_THROW(broken.instantiate(), std::runtime_error);
  EXPECT_THAT(taken(), IsEmpty());
  // Only the instance's "a" and "b" count: neither the sample nor the failed build adds to the
  // world.
  EXPECT_EQ(world().object_count(), 2);
}

TEST_F(Lifecycle, AComponentMayDestroyItsAncestorFromAnyStep) {
  for (const char* step : {"awake", "enable", "start", "update", "disable", "destroy"}) {
    const Ref<Object> parent = Object::create("parent");
    Ref<Object> child = parent->create_child("a");
    // Inside `build` waking is held back, so the trigger is set in time even for "awake".
    world().build([&] {
      Witness& witness = child->add<Witness>(events);
      witness.trigger = step;
      witness.reaction = [root = parent.get()] { root->destroy_now(); };
    });
    frames();
    // "disable" and "destroy" do not occur by themselves in a frame, so this call provokes them.
    // For the other steps the child is already gone.
    if (child) child->destroy_now();
    frames();
    EXPECT_EQ(std::ranges::count(taken(), "a destroy"), 1) << step;
    EXPECT_EQ(world().object_count(), 0) << step;
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Lifecycle, AFailureEndsOnlyItsOwnStep) {
  Witness& failing = Object::create("a").add<Witness>(events);
  failing.trigger = "start";
  failing.reaction = [] { throw std::runtime_error("out of luck"); };
  Object::create("b").add<Witness>(events);
  taken();
  frames();
  // The failed `start` is not repeated, and "a" still gets its update.
  EXPECT_THAT(taken(), ElementsAre("a start", "b start", "a update", "b update"));
  EXPECT_THAT(faults, ElementsAre("Witness on \"a\" failed: out of luck"));
}

TEST_F(Lifecycle, ASceneIsAnnouncedBetweenWakingAndStarting) {
  scenes().add("Next", [&] { Object::create("new").add<Witness>(events); });
  scenes().loaded.connect(this, [&](const std::string& name) { events.push_back("loaded " + name); });
  Object::create("old").add<Witness>(events);
  Object::create("kept").keep_across_scenes();
  taken();

  // The load only takes place in the next frame, so the list is still empty here.
  scenes().begin_load("Next");
  EXPECT_THAT(taken(), IsEmpty());
  frames();
  EXPECT_THAT(taken(), ElementsAre("old disable", "old destroy", "new awake", "new enable", "loaded Next", "new start",
                                   "new update"));
  EXPECT_TRUE(Object::find("kept"));
}

using Signals = EngineTest;

TEST_F(Signals, SurviveWhateverAListenerDoesWhileTheyAreRaised) {
  auto signal = std::make_unique<Signal<int>>();
  Plain& doomed = spawn<Plain>();
  Plain& leaving = spawn<Plain>();
  Events heard;
  // The first listener destroys one later listener's owner, disconnects another, adds a new one,
  // deletes the signal itself and then throws. The raise must still reach the last listener, and
  // must not call the one just added.
  signal->connect(this, [&](int) {
    doomed.object().destroy_now();
    signal->disconnect(&leaving);
    signal->connect(this, [&](int) { heard.push_back("late"); });
    signal.reset();
    throw std::runtime_error("first");
  });
  signal->connect(doomed, [&](int) { heard.push_back("destroyed"); });
  signal->connect(leaving, [&](int) { heard.push_back("disconnected"); });
  signal->connect(this, [&](int value) { heard.push_back(std::to_string(value)); });

  signal->raise(7);
  EXPECT_THAT(heard, ElementsAre("7"));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("first")));
}

}  // namespace
}  // namespace Zandory
