/*
 * Benchmarks of whole scenes, each on a rig of its own. A benchmark opens a scene by messages to
 * the engine, sets up what it needs untimed, then hands a subject and a floor to the comparison.
 * The floors are drawn frames, a file write or a fixed frame time, and the last argument of each
 * comparison is the ratio aimed at.
 */
#include <EGL/egl.h>

#include <nlohmann/json.hpp>

#include "avatar/animation/animation_player.h"
#include "avatar/character_manager.h"
#include "phone/content.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "ratio.h"
#include "shell/home.h"

namespace Zandory::Bench {
namespace {

using Characters::Character;

std::string stock_avatar() { return Host::content_folder() / "avatars/female.json"; }

// Each wait must come before the next step: the scene can be asked for only once the first load is
// complete. The 20 frames at the end keep the scene's first ones out of the timing.
void open(Rig& rig, const char* scene) {
  rig.phone.start();
  rig.phone.wait("_loadSceneComplete");
  rig.phone.send("Home", "LoadScene", scene);
  rig.phone.wait("_orvelShowCurrentSceneSuccess");
  rig.phone.frames(20);
}

void run_frames(Rig& rig, int count) {
  for (int frame = 0; frame < count; ++frame) rig.frame();
}

/// With the camera off, so that only the building is done.
Character& build_avatar(Rig& rig) {
  const Ref<Camera> camera = Camera::main();
  camera->set_enabled(false);
  Ref<Character> built;
  CharacterManager& manager = CharacterManager::instance();
  // The callback writes to a local variable by reference, so this function must not return before
  // it has come. Frames are run until then, as the building goes on in them.
  manager.AssembleCharacter(stock_avatar(), Characters::CharacterType::NoSplit,
                            {&manager, [&](const Ref<Character>& character) { built = character; }});
  while (!built) rig.frame();
  camera->set_enabled(true);
  return *built;
}

void building_an_avatar_against_five_frames(benchmark::State& state) {
  Rig rig;
  open(rig, "Avatar Setup");
  const auto build_from_files = [&] {
    Home::instance().release_bundles.raise();
    // Destroyed at once, so that avatars do not pile up over the iterations and slow the five
    // frames they are measured against.
    build_avatar(rig).object().destroy_now();
  };
  compare(
      state, build_from_files, [&] { run_frames(rig, 5); }, 1);
}
ZANDORY_BENCH(building_an_avatar_against_five_frames, 30);

void two_avatars_undrawn_against_drawn(benchmark::State& state) {
  Rig rig;
  open(rig, "Avatar Setup");
  rig.phone.send("CharacterSetup", "ChangeFeatureView", "1");
  const Ref<Object> root = Object::find("CharacterRoot");
  // Looked up before the second avatar is built, while the scene's own is the one to be found. The
  // two then stand 0.6 apart.
  world().find<Character>()->SetLocalPosition({-0.3f, 0, 0});
  Character& second = build_avatar(rig);
  second.object().set_parent(root);
  second.transform().set_local({0.3f, 0, 0}, {0, 180, 0});
  second.animationPlayer->PlayDefalutEditClothingAnim();
  rig.phone.frames(40);

  // Without a context the engine does everything but draw.
  const auto undrawn = [&] {
    // The context is remembered and made current again after the frame, since the floor draws with
    // it next. Both switches lie outside the timed part.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext context = eglGetCurrentContext();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    const double spent = milliseconds_of([] { zandory_frame(1.0 / 60); });
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    return spent;
  };
  // With an aim of 0.1, a drawn frame of 10 ms leaves 1 ms for the undrawn one.
  compare_timed(
      state, undrawn, [&] { return milliseconds_of([&] { rig.frame(); }); }, 0.1);
}
ZANDORY_BENCH(two_avatars_undrawn_against_drawn, 100);

void posed_picture_against_writing_its_png(benchmark::State& state) {
  Rig rig;
  open(rig, "Photo Avatar");
  const std::string file = rig.folder.path / "sticker.png";
  const std::string request = nlohmann::json{
      {"jsonPath", stock_avatar()},
      {"bundlePath", Host::content_in("poses").at(0)},
      {"savePath", file},
      {"renderWidth", 512},
      {"renderHeight", 512}}.dump();
  const auto render = [&] { rig.phone.send("TovikaPhotoRenderComponent", "NativeRenderQuibPhoto", request); };
  // One render goes ahead untimed: its file must be complete before it is read, and gives the
  // floor the same picture to encode.
  render();
  rig.phone.wait("_orvelRenderTovikaPhotoResult");
  const Image picture = decode_image(read_file(file));
  compare(
      state, render, [&] { replace_file(file, encode_png(picture)); }, 2);
}
ZANDORY_BENCH(posed_picture_against_writing_its_png, 40);

void recording_against_the_same_scene(benchmark::State& state) {
  Rig rig;
  open(rig, "Test AR Single");
  // The mean of one frame, not the sum: 960 ms for the 60 frames gives 16.
  const auto second = [&] { return milliseconds_of([&] { run_frames(rig, 60); }) / 60; };
  const auto recorded_second = [&] {
    rig.phone.send("ARReplayCam", "StartRecording");
    const double frame = second();
    rig.phone.send("ARReplayCam", "StopRecording");
    // Waits until the recording has ended, so that its work does not run on into the floor's next
    // frames.
    rig.phone.wait("_switchFlashLights");
    return frame;
  };
  compare_timed(state, recorded_second, second, 1.5);
}
ZANDORY_BENCH(recording_against_the_same_scene, 5);

/// Two frames at a time, since the camera delivers a picture in every other one.
void tracked_face_against_a_sixtieth_of_a_second(benchmark::State& state) {
  Rig rig;
  open(rig, "Face Avatar");
  // The floor is a constant of about 16.7 ms. Two frames that take 30 ms together count as 15, a
  // ratio of 0.9.
  compare_timed(
      state, [&] { return milliseconds_of([&] { run_frames(rig, 2); }) / 2; }, [] { return 1000.0 / 60; }, 1);
}
ZANDORY_BENCH(tracked_face_against_a_sixtieth_of_a_second, 100);

}  // namespace
}  // namespace Zandory::Bench
