/*
 * Lets the user dress an avatar: it reads the avatar's JSON description, offers the items that fit
 * it part by part, and sends each pick as a JSON change. The three maps share the part's code as
 * their key and are filled from `avatar_`, so a new avatar must be set before `list_items` and
 * `read_avatar` run. The panel's maps then serve as its state: a colour is edited in place in
 * `colors_`, and `send` reads it from there.
 */
#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "controls/scene_entries.h"
#include "controls/widgets.h"
#include "phone/content.h"

namespace Zandory::Host {
namespace {

namespace fs = std::filesystem;

struct Part {
  int code;
  const char* label;
};

constexpr Part parts[] = {
    {101, "Skin"},     {102, "Hair"},     {103, "Head"},        {104, "Eyebrows"},    {105, "Eye shape"},
    {106, "Eyelids"},  {107, "Eyes"},     {108, "Beard"},       {109, "Mouth"},       {110, "Glasses"},
    {111, "Earrings"}, {112, "Freckles"}, {113, "Face tattoo"}, {114, "Hair colour"}, {201, "Eye shadow"},
    {202, "Lashes"},   {203, "Eyeliner"}, {204, "Blusher"},     {301, "Suit"},        {302, "Top"},
    {303, "Bottom"},   {304, "Socks"},    {305, "Shoes"},       {306, "Headwear"},    {307, "Body tattoo"}};

constexpr int hair = 102;
constexpr int hair_colour = 114;

class AvatarSetupControls final : public Controls {
 public:
  AvatarSetupControls(Phone& phone, std::string scene) : Controls(phone, std::move(scene)) {
    list_items();
    read_avatar();
  }

  void open() override {
    phone.bridge.answer("_orvelGetCharacterJson", avatar_.string(), "0");
    Controls::open();
  }

  void draw() override {
    // A switch happens before the parts are drawn, so the ID pushed below and the lists under it
    // are the new avatar's already.
    if (const auto avatar = pick_file("Avatar", content_in("avatars"), avatar_.filename())) switch_to(*avatar);
    if (ImGui::Button("Face view")) phone.send("CharacterSetup", "ChangeFeatureView", "0");
    ImGui::SameLine();
    if (ImGui::Button("Clothes view")) phone.send("CharacterSetup", "ChangeFeatureView", "1");

    // Under the avatar's name, so that the lists forget the picks made for the one before.
    ImGui::PushID(avatar_.c_str());
    ImGui::BeginChild("Parts", {0, 380});
    for (const Part& part : parts) {
      ImGui::PushID(part.code);
      draw_part(part);
      ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::PopID();
  }

  void show_off() override {
    Controls::show_off();
    phone.send("CharacterSetup", "ChangeFeatureView", "1");
    phone.frames(30);
  }

 private:
  void list_items() {
    const bool male = is_male(avatar_);
    items_.clear();
    for (const nlohmann::json& item : nlohmann::json::parse(std::ifstream(content_folder() / "items/index.json"))) {
      // Only items marked for the other sex are left out; one with any other value is offered to
      // both.
      if (item["sex"] == (male ? "female" : "male")) continue;
      items_[item["feature"]].push_back(content_folder() / "items" / item["name"].get<std::string>());
    }
  }

  /// What the avatar's description puts on each part, and in which colour, for the lists to start from.
  void read_avatar() {
    worn_.clear();
    colors_.clear();
    // With exceptions off, a missing or broken file gives a value that is no object, and the lists
    // then start with nothing worn. The index in `list_items` has no such leniency and throws.
    const nlohmann::json avatar = nlohmann::json::parse(std::ifstream(avatar_), nullptr, false);
    if (!avatar.is_object()) return;
    for (const nlohmann::json& feature : avatar.value("feature", nlohmann::json::array())) {
      const int code = feature.value("type", 0);
      worn_[code] = feature.value("name", "");
      // Of the hair's two colours, the first.
      float hue = 0, saturation = 0, brightness = 0;
      // For example, "HSB(120, 0.5, 0.8)" gives a hue of 120 / 360, or a third, and so the green
      // (0.4, 0.8, 0.4). A text without all three numbers leaves the part out of `colors_`, and
      // `draw_part` gives it the default.
      if (std::sscanf(feature.value("color", "").c_str(), "HSB(%f, %f, %f)", &hue, &saturation, &brightness) != 3)
        continue;
      std::array<float, 3>& color = colors_[code];
      ImGui::ColorConvertHSVtoRGB(hue / 360, saturation, brightness, color[0], color[1], color[2]);
    }
    // A hair colour that the description gives on its own is kept; the hair's colour only fills
    // the gap.
    if (colors_.contains(hair)) colors_.try_emplace(hair_colour, colors_.at(hair));
  }

  /// The scene builds its avatar once, so it is left and entered again.
  void switch_to(const fs::path& avatar) {
    avatar_ = avatar;
    list_items();
    read_avatar();
    phone.send("Home", "LoadScene", "Home");
    open();
  }

  void draw_part(const Part& part) {
    // Adds the default only where the part has no colour yet. The reference is into the map, so
    // the editor's change is in place by the time `send` looks it up.
    std::array<float, 3>& color = colors_.try_emplace(part.code, std::array{0.55f, 0.33f, 0.25f}).first->second;
    if (ImGui::ColorEdit3("##colour", color.data(), ImGuiColorEditFlags_NoInputs))
      send("ChangeFeatureColorJson", part.code, {});
    ImGui::SameLine();
    // A part without items shows its label only, yet its colour can still be edited above.
    if (items_[part.code].empty()) return ImGui::TextUnformatted(part.label);
    if (const auto item = pick_file(part.label, items_[part.code], worn_[part.code]))
      send("ChangeFeatureWithJson", part.code, *item);
  }

  void send(const char* operation, int code, const fs::path& item) {
    // Throws if the part has no entry, so `draw_part` makes one before it sends anything.
    const auto [r, g, b] = colors_.at(code);
    float hue = 0, saturation = 0, brightness = 0;
    ImGui::ColorConvertRGBtoHSV(r, g, b, hue, saturation, brightness);
    // An item that is a folder is its own path, while a file gives the folder it lies in. The
    // empty item of a colour change gives an empty name and path. The hue goes back to degrees, so
    // the green above is written as "HSB(120.0, 0.500, 0.800)".
    const nlohmann::json change = {
        {"type", code},
        {"name", item.filename()},
        {"path", fs::is_directory(item) ? item : item.parent_path()},
        {"color", fmt::format("HSB({:.1f}, {:.3f}, {:.3f})", hue * 360, saturation, brightness)}};
    phone.send("CharacterSetup", operation, change.dump());
  }

  // Set before the constructor's body runs, which reads both the items and the description by it.
  fs::path avatar_ = content_folder() / "avatars/female.json";
  std::map<int, std::vector<fs::path>> items_;
  std::map<int, std::string> worn_;
  std::map<int, std::array<float, 3>> colors_;
};

}  // namespace

std::unique_ptr<Controls> avatar_setup_controls(Phone& phone, std::string scene) {
  return std::make_unique<AvatarSetupControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
