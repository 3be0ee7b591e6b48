/*
 * Draws the panels of two scenes that share an avatar slider, a list of poses and a sticker
 * preview. The base class holds that shared part, and each scene's `draw` puts its own widgets
 * above it. The avatar's index and the photo's path live in the bridge's answers, so a change is
 * written there first and then announced by a message. A sticker is asked for with a JSON request,
 * and its picture is loaded when the engine's result is heard.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "controls/scene_entries.h"
#include "controls/widgets.h"
#include "phone/content.h"

namespace Zandory::Host {
namespace {

namespace fs = std::filesystem;

/// Writes the picture in the middle of a black one of 9 by 16, as the photo scene expects. False if it is no picture.
bool pad_photo(const fs::path& from, const fs::path& to) {
  int width = 0, height = 0;
  // Asks for three channels whatever the file has, as the sizes below count on three bytes a
  // pixel. The deleter frees the pixels on every way out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(from.c_str(), &width, &height, nullptr, 3),
                                                         stbi_image_free);
  if (!pixels) return false;
  // One side grows and nothing is cut or scaled: 1200 by 900 becomes 1200 by 2133, while 1080 by
  // 1920 stays as it is.
  const std::size_t padded_width = std::max(width, height * 9 / 16), padded_height = std::max(height, width * 16 / 9);
  std::vector<stbi_uc> padded(3 * padded_width * padded_height);
  for (std::ptrdiff_t y = 0; y < height; ++y) {
    // The vector starts as zeros, so whatever is not copied over stays black. In the 2133 rows of
    // the example, the photo's 900 begin after (2133 - 900) / 2 = 616 black ones.
    std::copy_n(pixels.get() + 3 * y * width, 3 * width,
                &padded[3 * ((y + (padded_height - height) / 2) * padded_width + (padded_width - width) / 2)]);
  }
  return stbi_write_jpg(to.c_str(), static_cast<int>(padded_width), static_cast<int>(padded_height), 3, padded.data(),
                        95);
}

/// What the live and the photo scene share: the avatar, its pose, and a sticker of both.
class HeadControls : public Controls {
 public:
  using Controls::Controls;

  void draw() override {
    // Read from the bridge on each draw, with no copy kept here. Text that is not a number counts
    // as 0.
    int avatar = std::atoi(text_of(phone.bridge.answer_to("_getCurrentSelectedAvatarIndex")).c_str());
    const int count = std::atoi(text_of(phone.bridge.answer_to("_getMaxCountOfAvatars")).c_str());
    if (ImGui::SliderInt("Avatar", &avatar, 0, count - 1)) {
      // The answer changes before the messages go out, so that whoever asks for the index from
      // then on gets the new one.
      phone.bridge.answer("_getCurrentSelectedAvatarIndex", avatar);
      phone.send("TovikaCharactor", "StartCreateTovikaAvatar");
      phone.send("TovikaPhotoRenderComponent", "NativeStopRenderQuibPhoto");
    }
    if (const auto pose = pick_file("Pose", poses_, pose_.filename())) {
      pose_ = *pose;
      phone.send("TovikaCharactor", "NativeSelectQuibPhotoAnim", pose_);
    }
    if (ImGui::Button("Render a sticker")) render_sticker(avatar);
    sticker_.draw();
  }

  void hear(const Call& call) override {
    // Loads the path that the result itself names, as its second text, not the one that was asked
    // for.
    if (call.function == "_orvelRenderTovikaPhotoResult") sticker_.load(call.text(1));
  }

 private:
  void render_sticker(int avatar) {
    const nlohmann::json request = {
        {"jsonPath", text_of(phone.bridge.answer_to("_getAvatarJsonPathWithIndex", {avatar}))},
        {"bundlePath", pose_},
        {"savePath", phone.options.data / "user/sticker.png"},
        {"renderWidth", 512},
        {"renderHeight", 512}};
    phone.send("TovikaPhotoRenderComponent", "NativeRenderQuibPhoto", request.dump());
  }

  const std::vector<fs::path> poses_ = content_in("poses");
  // Needs `poses_` to be filled, so it must stay declared after it. With no poses at all, `at`
  // throws and the controls are not made.
  fs::path pose_ = poses_.at(0);
  Preview sticker_;
};

struct FaceAvatarControls final : HeadControls {
  using HeadControls::HeadControls;

  void draw() override {
    if (ImGui::Button("Switch camera")) phone.send("RenderToModel", "ChangeCameraFront", "1");
    HeadControls::draw();
  }
};

class PhotoAvatarControls final : public HeadControls {
 public:
  using HeadControls::HeadControls;

  void draw() override {
    if (const auto photo = pick_file("Photo", photos_, "photo.png")) use_photo(*photo);
    // With this flag ImGui returns true on Enter only, so a half-typed path is not used.
    if (ImGui::InputTextWithHint("Other photo", "a file's path, then Enter", path_.data(), path_.size(),
                                 ImGuiInputTextFlags_EnterReturnsTrue)) {
      use_photo(path_.data());
    }
    answer_checkbox("A drag moves the avatar; else it turns it", phone.bridge, "_bMovePotionNow", 0, 1);
    HeadControls::draw();
  }

  void show_off() override {
    // The pose is sent only after the engine has reported on the faces in the photo.
    expect("_orvelTovikaPhotoDetectFaceCount");
    phone.send("TovikaCharactor", "NativeSelectQuibPhotoAnim", content_folder() / "poses/pose_wink");
    phone.frames(30);
  }

 private:
  void use_photo(const fs::path& photo) {
    const fs::path padded = phone.options.data / "user/photo.jpg";
    // If the photo can't be read or the padded one can't be written, the scene gets the photo's
    // own path. Each padded photo overwrites the last under the same name, so the path alone does
    // not show that the picture has changed; the message does.
    phone.bridge.answer("_getTovikaPhotoPath", (pad_photo(photo, padded) ? padded : photo).string());
    phone.send("RenderToPhoto", "updateBgPhoto");
  }

  /// The pictures of people that come with the content.
  const std::vector<fs::path> photos_ = [] {
    std::vector<fs::path> pictures = content_in(".");
    std::erase_if(pictures, [](const fs::path& file) { return file.extension() != ".png"; });
    return pictures;
  }();
  std::array<char, 1024> path_{};
};

}  // namespace

std::unique_ptr<Controls> face_avatar_controls(Phone& phone, std::string scene) {
  return std::make_unique<FaceAvatarControls>(phone, std::move(scene));
}

std::unique_ptr<Controls> photo_avatar_controls(Phone& phone, std::string scene) {
  return std::make_unique<PhotoAvatarControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
