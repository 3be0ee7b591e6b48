// Avatar descriptions, as a host would write them.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "kit/workshop.h"

namespace Content {
namespace {

using enum Feature;

struct Part {
  Feature feature;
  const char* item;
  // Left out for a part with no tint of its own, which is then written with one white entry.
  std::vector<uint32_t> colors = {0xffffff};
};

struct Avatar {
  const char* name;
  Sex sex;
  std::vector<Part> parts;
};

const Avatar avatars[] = {
    {"female",
     Sex::female,
     {{skinColor, "", {0xfcd5c0}},
      {hair, "g_hair_a000", {0x6b4028, 0xb0703f}},
      {head, "g_head_a"},
      {eyebrow, "g_eyebrow_a007", {0x5c3824}},
      {eyeshape, "g_eyep_a"},
      {eyelid, "g_eyelid_a001", {0x8a5040}},
      {eyeball, "eyes_a000", {0x7a4e30}},
      {mouth, "g_mouth_a001", {0xe8607a}},
      {eyelash, "g_eyelash00", {0x241418}},
      {blusher, "g_blusher_a001", {0xff8c96}},
      {suit, "g_a000"},
      {shoe, "g_shoes_a000"}}},
    {"male",
     Sex::male,
     {{skinColor, "", {0xf7cbaa}},
      {hair, "b_hair_a024", {0x4a3024, 0x7d5236}},
      {head, "b_head_a"},
      {eyebrow, "b_eyebrow_a011", {0x40291e}},
      {eyeshape, "b_eyep_a"},
      {eyeball, "eyes_a000", {0x4f86b8}},
      {mouth, "b_mouth_a001", {0xe08a84}},
      {suit, "b_a020"},
      {shoe, "b_shoes_a020"}}},
    {"amara",
     Sex::female,
     {{skinColor, "", {0xb57a55}},
      {hair, "g_hair_a010", {0x2a1c1c, 0x4a2c28}},
      {head, "g_head_b"},
      {eyebrow, "g_eyebrow_a001", {0x241616}},
      {eyeshape, "g_eyep_d"},
      {eyeball, "eyes_a000", {0x5c3620}},
      {mouth, "g_mouth_a001", {0xb83c50}},
      {earrings, "g_earrings_a002"},
      {eyelash, "g_eyelash_a001", {0x1a1012}},
      {blusher, "g_blusher_a001", {0xd9605a}},
      {suit, "g_suit"},
      {shoe, "g_shoes_a083_highheel"}}},
    {"poppy",
     Sex::female,
     {{skinColor, "", {0xffe0d0}},
      {hair, "g_hair_a008", {0xf08bb0, 0xa98cf0}},
      {head, "g_head_a"},
      {eyebrow, "g_eyebrow_a007", {0xb0607c}},
      {eyeshape, "g_eyep_a"},
      {eyeball, "eyes_a000", {0x3fa58c}},
      {mouth, "g_mouth_a001", {0xf0708c}},
      {glass, "g_glasses_a001", {0x7a4a8c}},
      {freckle, "g_freckle_a001", {0xc07a58}},
      {eyelash, "g_eyelash00", {0x34202c}},
      {blusher, "g_blusher_a001", {0xff8ca6}},
      {suit, "g_a003"},
      {socks, "g_socks_002"},
      {shoe, "g_shoes_a003"}}},
    {"jamal",
     Sex::male,
     {{skinColor, "", {0x9c6644}},
      {hair, "b_hair_a028", {0x221a1a, 0x3d2c26}},
      {head, "b_head_b"},
      {eyebrow, "b_eyebrow_a001", {0x1c1414}},
      {eyeshape, "b_eyep_a"},
      {eyeball, "eyes_a000", {0x5c3620}},
      {mouth, "b_mouth_a001", {0x9a524a}},
      {earrings, "b_earrings_a001"},
      {suit, "b_a021"},
      {shoe, "b_shoes_a021"}}},
    {"oscar",
     Sex::male,
     {{skinColor, "", {0xfcd8c2}},
      {hair, "b_hair_a025", {0xb8823f, 0xefc777}},
      {head, "b_head_c"},
      {eyebrow, "b_eyebrow_a011", {0x8f6030}},
      {eyeshape, "b_eyep_b"},
      {eyeball, "eyes_a000", {0x5a9468}},
      {mouth, "b_mouth_a001", {0xe08a84}},
      {glass, "b_glasses_a002", {0x3a2c28}},
      {suit, "b_a025"},
      {shoe, "b_shoes_a025"}}},
};

std::string hsb_text(uint32_t hex) {
  const vec3 c = rgb(hex);
  const float brightness = std::max({c.r, c.g, c.b}), range = brightness - std::min({c.r, c.g, c.b});
  // Greys have no hue, and this return keeps the divisions by `range` below from dividing by zero.
  // It also takes black, so `range / brightness` never meets a zero brightness.
  if (range == 0) return fmt::format("HSB(0.0, 0.000, {:.3f})", brightness);
  // Counts the hue in sixths of the circle from whichever channel is largest: red starts at 0,
  // green at 2 and blue at 4. For (1, 0.5, 0) it is 0.5, or 30 degrees.
  const float sixths = brightness == c.r   ? (c.g - c.b) / range
                       : brightness == c.g ? 2 + (c.b - c.r) / range
                                           : 4 + (c.r - c.g) / range;
  // A red with more blue than green comes out negative, and the modulo brings it round: (1, 0,
  // 0.5) gives -0.5, then 5.5, which is 330 degrees.
  return fmt::format("HSB({:.1f}, {:.3f}, {:.3f})", glm::mod(sixths, 6.f) * 60, range / brightness, brightness);
}

std::string describe(const Avatar& avatar, const Path& items) {
  nlohmann::ordered_json json = {{"gender", static_cast<int>(avatar.sex)}, {"custom", 0}};
  for (const auto& [feature, item, colors] : avatar.parts) {
    std::string color;
    // Several colours share one string. The separator also stands inside each colour, so a reader
    // must split at the closing brackets, not at the commas.
    for (const uint32_t hex : colors) color += (color.empty() ? "" : ", ") + hsb_text(hex);
    // These three get a path to a folder of their own inside `items`; the others get the shared
    // folder itself and are told apart by the name field.
    const bool is_folder = feature == suit || feature == freckle || feature == headTattoo;
    const Path path = is_folder ? items / item : items;
    // `*item` looks at the first character, so a part without an item name gets an empty path. The
    // first push turns the still absent "feature" into an array, so an avatar without parts would
    // have no such key.
    json["feature"].push_back(
        {{"type", feature}, {"name", item}, {"path", *item ? path.string() : ""}, {"color", color}});
  }
  return json.dump(2) + "\n";
}

}  // namespace

void plan_avatars(Workshop& workshop) {
  for (const Avatar& avatar : avatars) {
    // The job can outlive this call: the avatar it refers to is static, and the folder path is its
    // own copy.
    workshop.add(fmt::format("avatars/{}.json", avatar.name),
                 [&avatar, items = workshop.folder() / "items"](const Path& file) {
                   write_file(file, describe(avatar, items));
                 });
  }
}

}  // namespace Content
