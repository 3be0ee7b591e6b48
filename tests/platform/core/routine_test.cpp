/*
 * Runs coroutines on components and checks on which frame each part resumes and when their memory
 * is released. Notes carry the frame number, so the expected lists are timetables. A shared token,
 * passed by value, lives in the coroutine's own frame; a use count of 1 afterwards proves that the
 * frame is gone.
 */
#include "platform/core/clock.h"
#include "platform/core/scenes.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

struct Routines : EngineTest {
  void note(std::string_view event) { events.push_back(fmt::format("{} {}", engine_clock().frame(), event)); }

  Routine inner(bool fail) {
    co_await next_frame();
    note("inner");
    if (fail) throw std::runtime_error("inner gave up");
  }

  Routine waits() {
    note("began");
    co_await inner(false);
    note("after inner");
    co_await end_of_frame();
    note("end");
    co_await end_of_frame();
    note("end again");
    co_await seconds(0.2f);
    note("0.2 s");
    co_await inner(true);
    note("unreachable");
  }

  /// Holds `token` for as long as its frame lives.
  Routine interrupted(std::shared_ptr<int> token, std::function<void()> interruption, bool wait_first) {
    if (wait_first) co_await next_frame();
    interruption();
    // Reading the token here shows that the routine's frame outlives the interruption, even if its
    // owner was just destroyed. The routine runs on to its next wait and ends there.
    note(fmt::format("went on with {}", *token));
    co_await next_frame();
    note("unreachable");
  }

  std::vector<std::string> events;
};

TEST_F(Routines, ResumeOnExactFrames) {
  const RunningRoutine running = spawn<Plain>().run(waits());
  frames(20);
  // A routine starts inside `run`, hence frame 0. Waiting for the end of a frame while already
  // there means the next frame's end. From frame 2, 0.2 s are 12 frames, which gives 14.
  EXPECT_THAT(events,
              ElementsAre("0 began", "1 inner", "1 after inner", "1 end", "2 end again", "14 0.2 s", "15 inner"));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("inner gave up")));
  // The exception from the inner routine ends the outer one too.
  EXPECT_FALSE(running);
}

TEST_F(Routines, ThatAreDueTogetherKeepTheirOrder) {
  Plain& older = spawn<Plain>();
  // Both waits are over in frame 1. The order follows the start of the routines, not the age of
  // their owners.
  spawn<Plain>().after(next_frame(), [&] { note("first"); });
  older.after(seconds(0), [&] { note("second"); });
  frames();
  EXPECT_THAT(events, ElementsAre("1 first", "1 second"));
}

TEST_F(Routines, MayEndThemselvesOrTheirOwner) {
  scenes().add("Empty", [] {});
  const std::pair<const char*, void (*)(Plain&)> endings[] = {
      {"stop", [](Plain& owner) { owner.stop_routines(); }},
      {"remove", [](Plain& owner) { owner.remove(); }},
      {"destroy now", [](Plain& owner) { owner.object().destroy_now(); }},
      {"load a scene", [](Plain&) { scenes().load("Empty"); }},
      {"be stopped by a routine it started",
       [](Plain& owner) { owner.after(end_of_frame(), [&] { owner.stop_routines(); }); }},
  };
  for (const auto& [name, ending] : endings) {
    for (const bool wait_first : {false, true}) {
      // Outside a frame, the helper would act only at the end of frame 1. By then the routine
      // would already have resumed and noted "unreachable".
      if (!wait_first && std::string_view(name).starts_with("be stopped")) continue;
      events.clear();
      const auto token = std::make_shared<int>(5);
      Plain& owner = spawn<Plain>();
      owner.run(interrupted(token, std::bind_front(ending, std::ref(owner)), wait_first));
      frames(3);
      EXPECT_THAT(events, ElementsAre(HasSubstr("went on with 5"))) << name;
      EXPECT_EQ(token.use_count(), 1) << name;
    }
  }
}

TEST_F(Routines, AreDroppedByASceneLoadInTheMiddleOfAWait) {
  scenes().add("Empty", [] {});
  const auto token = std::make_shared<int>();
  spawn<Plain>().run(waits());
  spawn<Plain>().run(interrupted(
      token, [] {}, true));
  // One routine is waiting inside a nested one, the other directly. The load comes before either
  // resumes in frame 1, and both are released.
  scenes().begin_load("Empty");
  frames(20);
  EXPECT_THAT(events, ElementsAre("0 began"));
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace Zandory
