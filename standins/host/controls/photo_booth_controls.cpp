/*
 * Fills a photo booth for one avatar or two and has pictures rendered from it. Picks and sliders
 * go to the engine as messages, while the panel keeps just enough to draw itself and to order
 * renders. Saving takes a round trip: the engine answers with the booth's JSON, `render_saved`
 * completes it into a file and orders the render, and a later call brings the picture's path for
 * the preview. The emoji and the motion skip that trip and are ordered straight from the picked
 * item.
 */
#include <map>

#include "controls/scene_entries.h"
#include "controls/widgets.h"
#include "phone/booth.h"
#include "phone/content.h"

namespace Zandory::Host {
namespace {

namespace fs = std::filesystem;

class PhotoBoothControls final : public Controls {
 public:
  using Controls::Controls;

  void draw() override {
    // Nothing is drawn or sent until the scene has reported itself loaded, which is also when
    // `hear` starts the first booth.
    if (!loaded_) return;
    if (ImGui::Checkbox("Two avatars", &pair_)) new_booth();
    // Each booth starts with nothing picked.
    ImGui::PushID(booths_);
    draw_picker("Emoji", BoothItem::emoji);
    draw_picker("Motion", BoothItem::motion);
    draw_picker("Background", BoothItem::background);
    draw_picker("Sticker", BoothItem::sticker);
    ImGui::PopID();

    if (ImGui::SliderFloat("Turn", &turn_, 0, 1)) tell("NativeChangeRotate", std::to_string(turn_));
    if (ImGui::SliderFloat("Depth", &depth_, 0, 1)) tell("NativeChangeScale", std::to_string(depth_));
    if (ImGui::Button("Reset")) {
      reset_sliders();
      tell("NativeResetCharacter");
    }
    ImGui::SameLine();
    if (ImGui::Button("Save and render")) tell("NativeSavePhotoData");
    draw_order("Render the emoji", "2", BoothItem::emoji);
    ImGui::SameLine();
    draw_order("Render the motion", "3", BoothItem::motion);

    ImGui::TextUnformatted(notice_);
    preview_.draw();
  }

  void hear(const Call& call) override {
    // The text is the name of the loaded scene, so the same call for another scene is passed over.
    if (call.function == "_loadSceneComplete" && call.text() == scene) {
      loaded_ = true;
      new_booth();
    } else if (call.function == "_orvelCanNotAddSticker") {
      notice_ = "The booth has all the stickers it can take.";
    } else if (call.function == "_orvelSenderPhotoBothJsonConfig") {
      render_saved(call.text());
    } else if (call.function == "_orvelRenderResult") {
      // An empty path means that the render failed; any other clears the notice left from before.
      notice_ = call.text().empty() ? "The render failed." : "";
      preview_.load(call.text());
    }
  }

  void show_off() override {
    // Set before the wait, because `hear` calls `new_booth` during it, which tells the engine
    // whether the booth is for two. The picks below are ones for two.
    pair_ = true;
    expect("_orvelShowCurrentSceneSuccess");
    pick(BoothItem::background, "beach.png");
    pick(BoothItem::emoji, "pair_happy");
    pick(BoothItem::motion, "pair_high_five");
    tell("NativeChangeScale", "0.24");

    const auto width = static_cast<float>(phone.screen.width);
    // The middle of a square as wide as the screen, at its bottom: (540, 1380) on 1080 by 1920.
    // Each sticker is dragged from there by shares of the width, so "hi.png" ends 383 to the right
    // and 378 down.
    const Point centre{width / 2, static_cast<float>(phone.screen.height) - width / 2};
    for (const auto& [name, x, y] : {std::tuple("hi.png", 0.355f, 0.35f), std::tuple("star.png", -0.27f, -0.31f)}) {
      pick(BoothItem::sticker, name);
      phone.drag(centre, {centre.x + x * width, centre.y + y * width});
    }
    phone.frames(30);
  }

 private:
  void tell(const char* operation, const std::string& text = "") { phone.send("PhotoBoothComponent", operation, text); }

  void new_booth() {
    ++booths_;
    chosen_.clear();
    notice_ = "";
    preview_.clear();
    reset_sliders();
    // Answered before the message that asks for a new booth, so that the booth can be built by it.
    phone.bridge.answer("_getPhotoBoothOtherJson", pair_ ? "pair" : "");
    phone.send("RenderNeedTexture", "RestEditerPhotoBooth");
  }

  void reset_sliders() {
    turn_ = 0.5f;
    // Must be called after `pair_` has changed, as the starting depth depends on it.
    depth_ = pair_ ? 0.3f : 0.2f;
  }

  void pick(BoothItem kind, const std::string& name) {
    chosen_[kind] = name;
    notice_ = "";
    pick_booth_item(phone, kind, name);
  }

  /// Emoji and motions for two are folders, and those for one are files.
  void draw_picker(const char* label, BoothItem kind) {
    std::vector<fs::path> items = content_in(booth_folder(kind));
    // The comparison goes by the enum's order, so the kinds up to `motion` must be just those that
    // come in both forms. Backgrounds and stickers are offered unfiltered.
    if (kind <= BoothItem::motion) std::erase_if(items, [&](const auto& item) { return is_directory(item) != pair_; });
    if (const auto item = pick_file(label, items)) pick(kind, item->filename());
  }

  void draw_order(const char* label, const std::string& type, BoothItem kind) {
    ImGui::BeginDisabled(!chosen_.contains(kind));
    // `at` would throw for a kind not yet picked, but a disabled button never returns true, so it
    // is not reached then.
    if (ImGui::Button(label)) order(type, booth_folder(kind) / chosen_.at(kind));
    ImGui::EndDisabled();
  }

  void render_saved(const std::string& saved) {
    if (saved.empty()) {
      notice_ = "The booth could not be saved.";
      return;
    }
    const fs::path kept = phone.options.data / "user/booth.json";
    fill_in_booth_file(saved, kept);
    order("1", kept);
  }

  void order(const std::string& type, const fs::path& source) {
    // The type is part of the file's name, so the three kinds of render do not overwrite one
    // another: "2" goes to "booth_2.png".
    order_booth_render(phone, type, source, pair_, phone.options.data / "user" / ("booth_" + type + ".png"));
  }

  bool loaded_ = false;
  int booths_ = 0;
  bool pair_ = false;
  float turn_ = 0;
  float depth_ = 0;
  std::map<BoothItem, std::string> chosen_;
  // A bare pointer that owns nothing, so it may only be given string literals.
  const char* notice_ = "";
  Preview preview_;
};

}  // namespace

std::unique_ptr<Controls> photo_booth_controls(Phone& phone, std::string scene) {
  return std::make_unique<PhotoBoothControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
