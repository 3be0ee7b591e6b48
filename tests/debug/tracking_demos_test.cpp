/*
 * Runs the face tracking demos on a still picture of one face and checks where the head, the
 * landmarks and the loaded items end up. Positions are compared in screen pixels, once for each
 * camera, since one of them is mirrored. The item tests start loads as coroutines on a component,
 * step frames by hand, and ask the plug-in itself which items exist, so an item that the engine
 * has forgotten but not destroyed is still seen.
 */
#include "debug/developer_test.h"
#include "debug/tracking_views.h"
#include "platform/device/device.h"
#include "support/near.h"
#include "support/portrait.h"
#include "tracking/cameras/render_for_camera.h"
#include "tracking/cameras/render_to_texture.h"
#include "tracking/face_plugin.h"
#include "tracking/face_tracking_worker.h"

namespace Zandory {
namespace {

/// The camera sees one face, left of the middle. The screen is half as large as its frames.
class TrackingDemos : public DeveloperTest {
 protected:
  TrackingDemos() {
    options.camera = path("camera.y4m");
    // The clip must exist before start(), which opens the engine with these options.
    write_clip(options.camera, {photograph({{.eyes = {240, 700}}})});
    start();
  }

  // The eyes are at x = 240 in the frame, which is 120 on a screen half as large. Mirrored across
  // a width of 360 that becomes 360 - 120 = 240.
  static constexpr float as_it_is = 120, mirrored = 240;

  void find_the_face() {
    // Waits for the tracker for at most 200 frames. The six frames after it let the scene follow
    // the face before anything is measured.
    for (int frame = 0; frame < 200 && !FaceTrackingWorker::tracking(0); ++frame) phone->frames(1);
    ASSERT_TRUE(FaceTrackingWorker::tracking(0));
    phone->frames(6);
  }

  /// Of the first head that is shown.
  static float head_x() { return Camera::main()->world_to_screen(Object::find("face")->transform.position()).x; }
};

TEST_F(TrackingDemos, TheHeadIsOnTheFaceWithEitherCameraAndObeysTheToggles) {
  enter("Tracking Demo");
  find_the_face();
  EXPECT_FALSE(Object::find("No face"));
  EXPECT_NEAR(head_x(), mirrored, 25);
  tap("Switch");
  find_the_face();
  EXPECT_NEAR(head_x(), as_it_is, 25);

  tap("Position");
  // With "Position" off the head stays in the middle of the screen, the background goes and the
  // worker only tracks. The second tap must bring back both the place and the mode.
  EXPECT_NEAR(head_x(), 180, 25);
  EXPECT_EQ(Camera::main()->field_of_view, 60);
  EXPECT_FALSE(Object::find("Background"));
  EXPECT_EQ(FaceTrackingWorker::shared().currentMode, TRK_Mode_TrackFace);
  tap("Position");
  EXPECT_NEAR(head_x(), as_it_is, 25);
  EXPECT_EQ(FaceTrackingWorker::shared().currentMode, TRK_Mode_RenderItems);

  tap("Boy");
  EXPECT_TRUE(Object::find("male"));
  EXPECT_FALSE(Object::find("female"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(TrackingDemos, ThoseOpenedWhenTheTrackerIsAlreadyReadyWorkToo) {
  // The worker may already be running when the second scene opens, so the scenes cannot count on
  // seeing it become ready.
  enter("Tracking Demo Multiple");
  find_the_face();
  tap("Switch");
  find_the_face();
  EXPECT_NEAR(head_x(), as_it_is, 25);

  // The green is that of the landmarks in the tracker's own picture.
  enter("Tracking Demo Simple");
  find_the_face();
  EXPECT_THAT(green_spot(), Near(Vec2(mirrored, 325), 20));
  tap("Switch");
  // find_the_face stops waiting as soon as a face is tracked, which may still be so from the
  // camera before, hence the extra frames.
  phone->frames(10);
  find_the_face();
  EXPECT_THAT(green_spot(), Near(Vec2(as_it_is, 325), 20));

  zandory_key(escape_key, true);
  EXPECT_TRUE(phone->frame().quit);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(TrackingDemos, CameraOnlyNamesEachCameraAndLetsGoOfIt) {
  enter("Camera Only");
  EXPECT_TRUE(shows("前置摄像头"));
  std::vector<bool> reports;
  world().find<RenderForCamera>()->onSwitchCamera.connect(this, [&](bool switching) { reports.push_back(switching); });
  tap("Switch");
  EXPECT_TRUE(shows("后置摄像头"));
  // One tap reports twice, first that the switch begins and then that it is over.
  EXPECT_THAT(reports, ElementsAre(true, false));
  tap("Switch");
  EXPECT_TRUE(shows("前置摄像头"));
  // This scene shows the camera without a tracking worker.
  EXPECT_FALSE(FaceTrackingWorker::instance());

  const Ref<Camera> cameras[] = {Camera::main()};
  RenderToTexture::SaveTex2D(*RenderToTexture::CaptureCamera(cameras, {0, 0, 90, 160}));
  // Takes the first entry of the folder, which holds the single picture saved above.
  const std::filesystem::path photo = *std::filesystem::directory_iterator(device().folders.persistent + "/Photoes");
  EXPECT_THAT(photo.filename().string(), testing::MatchesRegex("[0-9]{18}\\.png"));
  EXPECT_EQ(decode_image(read_file(photo)).size, (Size{90, 160}));

  enter("Home");
  EXPECT_FALSE(camera_service().preview());
}

TEST_F(TrackingDemos, LandmarksAreDrawnMirroredForOneFrame) {
  TDrawPoint& overlay = Object::create("Overlay").add<TDrawPoint>();
  phone->frames(1);
  std::vector<float> points;
  // A block nine points wide, with x from 316 to 324 and y from 716 to 724, so that its centre is
  // near (320, 720). Each point adds two floats, 150 in all.
  for (int point = 0; point < 75; ++point) points.insert(points.end(), {316.0f + point % 9, 716.0f + point / 9});
  overlay.rendmark(points);
  phone->frames(1);
  EXPECT_THAT(green_spot(), Near(Vec2(270, 480), 2));

  // With 149 floats the last point is incomplete and nothing is drawn. The marks of the call
  // before must be gone as well.
  points.pop_back();
  overlay.rendmark(points);
  phone->frames(1);
  EXPECT_TRUE(std::isnan(green_spot().x));
}

TEST_F(TrackingDemos, AnItemMadeOnlyAfterItsLoadHasEndedIsDestroyed) {
  const Bytes package = read_file(device().folders.packaged + "/tracker/items/Hat.bytes");
  // Started on a component of its own in a scene without a worker, so the load ends before any
  // item can be made.
  Object::create("Loader").add<Plain>().run(FaceTrackingWorker::trk_CreateItemFromPackage(package));
  phone->frames(3);
  ASSERT_EQ(FacePlugin::trk_getItemIdxFromPackage(), 0) << "made with no worker";
  enter("Tracker Items");
  // The plug-in makes the item once a worker exists. By then nobody waits for it, so it must have
  // an id but no longer answer with the size 1.5 that a living Hat has.
  const int made = FacePlugin::trk_getItemIdxFromPackage();
  EXPECT_GT(made, 0);
  EXPECT_NE(FacePlugin::trk_ItemGetParamd(made, "size"), 1.5);
}

class TrackerItems : public TrackingDemos {
 protected:
  TrackerItems() {
    enter("Tracker Items");
    items = world().find<RenderToTexture>();
  }

  // Only starts the load. A name is added to loaded when its callback runs, so a load that fails
  // or is dropped leaves no trace there.
  void begin_load(const std::string& name, int slot, const std::string& package = "tracker/items/Hat.bytes") {
    items->run(
        items->LoadItem({name, package}, slot, {this, [this](const auto& item) { loaded.push_back(item.name); }}));
  }

  /// Gives the item's id.
  int load(const std::string& name, int slot, const std::string& package = "tracker/items/Hat.bytes") {
    begin_load(name, slot, package);
    // Four frames are enough for a load to end. The id is 0 if the item was not placed.
    phone->frames(4);
    return items->GetItemIDbyName(name);
  }

  // As the plug-in has it.
  static bool exists(int id) { return FacePlugin::trk_ItemGetParamd(id, "size") == 1.5; }
  static double slot_of(int id) { return FacePlugin::trk_ItemGetParamd(id, "slot"); }

  Ref<RenderToTexture> items;
  std::vector<std::string> loaded;
};

TEST_F(TrackerItems, AreLoadedMovedAndUnloadedAcrossTheTenSlots) {
  std::vector<int> ids;
  for (int slot = 0; slot < 10; ++slot) ids.push_back(load(std::to_string(slot), slot));
  for (int slot = 0; slot < 10; ++slot) EXPECT_TRUE(exists(ids[slot]) && slot_of(ids[slot]) == slot) << slot;

  // Loading a name again in another slot moves the item and keeps its id. What was in slot 5 is
  // destroyed and slot 3 is left empty.
  EXPECT_EQ(load("3", 5), ids[3]);
  EXPECT_EQ(slot_of(ids[3]), 5);
  EXPECT_FALSE(exists(ids[5]));
  EXPECT_EQ(items->GetItemNamebySlotID(3), "");
  EXPECT_EQ(items->GetSlotIDbyName(""), -1);
  EXPECT_EQ(load("3", 5), ids[3]);
  EXPECT_EQ(slot_of(load("new", 9)), 9);
  EXPECT_FALSE(exists(ids[9]));
  // Ten first loads, two of "3" and one of "new": a load that only moves an item, or changes
  // nothing, calls back too.
  EXPECT_EQ(loaded.size(), 13u);

  // By slot, unloading succeeds again when the slot is already empty. By name it fails once the
  // item is gone, and slot 10 is past the last one, 9.
  EXPECT_TRUE(items->UnLoadItem("0") && items->UnLoadItem(1) && items->UnLoadItem(1));
  EXPECT_FALSE(exists(ids[0]) || exists(ids[1]));
  EXPECT_FALSE(items->UnLoadItem("0") || items->UnLoadItem(10));

  enter("Home");
  // Item 2 was never unloaded by hand, so leaving the scene has to destroy it.
  EXPECT_FALSE(exists(ids[2]));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(TrackerItems, ALoadThatFailsOrOverlapsChangesNothing) {
  begin_load("first", 0);
  // Refused because "first" is still on its way; the frames stepped here also let "first" finish.
  EXPECT_EQ(load("second", 1), 0);
  EXPECT_EQ(load("missing", 0, "tracker/items/none"), 0);
  EXPECT_EQ(load("no package", 0, "tracker/tongue.bytes"), 0);
  EXPECT_EQ(load("no slot", 10), 0);
  // Four loads were refused, but only two of them count as faults.
  EXPECT_EQ(faults.size(), 2u);
  // Two of the failed loads aimed at slot 0, and its item must have survived both.
  EXPECT_TRUE(exists(items->GetItemIDbyName("first")));
  load("last", 1);
  EXPECT_THAT(loaded, ElementsAre("first", "last"));
}

TEST_F(TrackerItems, ALoadCutShortByLeavingTheSceneLeavesNoItemBehind) {
  begin_load("Hat", 0);
  // Stops in the narrow gap where the plug-in has made the item but the scene has not yet placed
  // it. The check for id 0 below makes sure that the gap was hit.
  for (int frame = 0; frame < 4 && !exists(FacePlugin::trk_getItemIdxFromPackage()); ++frame) phone->frames(1);
  const int made = FacePlugin::trk_getItemIdxFromPackage();
  ASSERT_TRUE(exists(made));
  ASSERT_EQ(items->GetItemIDbyName("Hat"), 0) << "already placed";
  enter("Home");
  EXPECT_FALSE(exists(made));
}

TEST_F(TrackerItems, ALoadDroppedAtAnyMomentDestroysOnlyItsOwnItem) {
  const Bytes package = read_file(device().folders.packaged + "/tracker/items/Hat.bytes");
  // Gives each load an object of its own, so destroying that object drops this load and no other.
  const auto begin = [&](const char* name) -> Object& {
    Object& loader = Object::create(name);
    loader.add<Plain>().run(FaceTrackingWorker::trk_CreateItemFromPackage(package));
    return loader;
  };

  // Before the tracker has made anything of the package.
  begin("dropped").destroy_now();
  phone->frames(3);
  EXPECT_FALSE(exists(FacePlugin::trk_getItemIdxFromPackage()));

  // When a later package has taken its place.
  Object& replaced = begin("replaced");
  begin("kept");
  replaced.destroy_now();
  phone->frames(3);
  // The last item made is that of "kept", which must not be destroyed in place of the dropped one.
  EXPECT_TRUE(exists(FacePlugin::trk_getItemIdxFromPackage()));

  // When its item is made and another package is on its way.
  Object& made = begin("made");
  phone->frames(1);
  const int first = FacePlugin::trk_getItemIdxFromPackage();
  ASSERT_TRUE(exists(first));
  begin("next");
  made.destroy_now();
  phone->frames(3);
  // The dropped load has to destroy the item it made, by that item's own id, although another
  // package was already under way.
  EXPECT_FALSE(exists(first));
  EXPECT_TRUE(exists(FacePlugin::trk_getItemIdxFromPackage()));
}

TEST_F(TrackerItems, TakeParametersAndFollowTheButtons) {
  tap("Slot 7");
  tap("Mask");
  EXPECT_TRUE(shows("7 Mask"));
  items->SetItemParams("Mask", "note", std::string(40, 'x').c_str());
  // Forty characters go in and 32 come back: longer texts are cut.
  EXPECT_EQ(items->GetItemParams(7, "note"), std::string(32, 'x'));
  items->SetItemParamd(7, "size", 3);
  EXPECT_EQ(items->GetItemParamd("Mask", "size"), 3);
  EXPECT_EQ(items->GetItemParamd(7, "isFlipExpr"), 0);
  // The flag goes from 0 to 1 for an item that is already loaded, so switching the camera has to
  // update existing items.
  tap("Switch");
  EXPECT_EQ(items->GetItemParamd(7, "isFlipExpr"), 1);

  tap("Unload");
  EXPECT_TRUE(shows("7"));
  // Placed in slot 2 while slot 7 is the chosen one, which shows that "Clear" reaches beyond the
  // chosen slot.
  const int hat = load("Hat", 2);
  tap("Clear");
  EXPECT_FALSE(exists(hat));
}

}  // namespace
}  // namespace Zandory
