/*
 * Exercises single instances, the object pool and the extension helpers inside a running engine.
 * Scene loads and `frames()` drive the tests, because a destruction that was requested may take
 * effect only when a frame passes. A Ref turns false once its target is gone, so a test can still
 * ask about an object after its end.
 */
#include "framework/activity_event_notifier.h"
#include "framework/extensions.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "framework/text_map.h"
#include "platform/core/scenes.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using namespace CommonUtils;
using Objects = EngineTest;

struct Lonely : QFrame::MonoSingleton<Lonely> {};

struct Counter : QFrame::Singleton<Counter> {
  int count = 0;
};

TEST_F(Objects, ASingleInstanceIsMadeOnDemandAndLaterCopiesDestroyThemselves) {
  scenes().add("Empty", [] {});
  scenes().add("Permanent", [] { Object::create("Placed").add<Lonely>().permanent = true; });
  const Ref<Lonely> made = Lonely::instance();
  EXPECT_EQ(made->object().name, "[Lonely]");

  // The instance made on demand is not permanent, so this load ends it. The one that the scene
  // places sets `permanent` and outlives the next load.
  scenes().load("Permanent");
  EXPECT_FALSE(made);
  const Ref<Lonely> placed = Lonely::instance();
  scenes().load("Empty");
  // With a permanent instance in place, the newcomer marks itself as destroyed at once but stays
  // reachable until a frame has passed.
  const Ref<Lonely> copy = spawn<Lonely>();
  EXPECT_TRUE(copy->IsDestroy());
  frames();
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Lonely::instance(), placed.get());

  ++Counter::Instance().count;
  Counter::Destroy();
  EXPECT_EQ(Counter::Instance().count, 0);
  EXPECT_EQ(&Singleton<int>::instance(), &Singleton<int>::instance());
}

TEST_F(Objects, ThePoolHandsOutWhatWasRecycledOnce) {
  ObjectPool& pool = ObjectPool::instance();
  std::vector<bool> activity;
  const auto source = make_template("Icon", [&](Object& root) {
    root.add<AcitivityEventNotifier>().onActivityUpdate.connect(this, [&](bool on) { activity.push_back(on); });
  });
  const auto first = pool.Spawn<AcitivityEventNotifier>(source);
  pool.Recycle(first);
  // Recycling twice must count once: a repeated notice would add another `false` to `activity`.
  pool.Recycle(first);
  EXPECT_EQ(pool.Spawn<AcitivityEventNotifier>(source, {1, 2, 3}), first);
  EXPECT_FALSE(first->object().parent());
  EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
  EXPECT_THAT(activity, ElementsAre(true, false, true));

  // `first` is in use again, so the pool has to build a new copy.
  const auto second = pool.Spawn<AcitivityEventNotifier>(source);
  EXPECT_NE(second, first);
  EXPECT_FALSE(pool.Spawn<Plain>(source));

  pool.Recycle(first);
  pool.Clear();
  // Clear also forgets what is still handed out, so `second` counts as foreign here and is
  // destroyed instead of stored.
  pool.Recycle(second);
  frames();
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(logged("This object is not spawned by ObjectPool, destroy immediately"));
}

TEST_F(Objects, ExtensionsFindAddAndRelayer) {
  using namespace OrvelExtensions;
  Object& root = Object::create("Root");
  Object& top = root.create_child("TopView");
  // TopView has no such child yet, so the call creates both the child and its component.
  Plain& button = GetOrAddComponent<Plain>(top, "BtnClose");
  EXPECT_EQ(FindComponent<Plain>(root, "TopView/BtnClose").get(), &button);
  EXPECT_EQ(&GetOrAddComponent(button.object(), component_type<Plain>), &button);
  EXPECT_FALSE(FindComponent<Plain>(root, "TopView/Other"));
  EXPECT_TRUE(logged("find child transform path is error => TopView/Other"));

  button.object().set_active(false);
  // The new layer reaches the active object `top` but passes over the inactive button, which keeps
  // the standard layer.
  SetObjectLayer(root, layer_named("Other"));
  EXPECT_EQ(top.layer, layer_named("Other"));
  EXPECT_EQ(button.object().layer, Layer::standard);

  using namespace SystemExtensions;
  TextMap map{{"b", "1"}, {"a", "2"}};
  Replace(&map, "b", "3");
  EXPECT_EQ(MapToString(&map), "a-2 | b-3 | ");
  EXPECT_EQ(GetMapValue(&map, "c"), "");
  EXPECT_FALSE(Replace<TextMap>(nullptr, "a", "1"));
}

}  // namespace
}  // namespace Zandory
