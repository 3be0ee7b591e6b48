/*
 * Fixed test messages go to the character setup, the pose tracker and the photo renderer, as a
 * host would send them. Items, poses and the avatar are read from the application folder, while
 * rendered pictures go to the persistent one. The render test reads its first picture back from
 * there, so its requests have to go out before the routine that shows it.
 */
#include "debug/test_buttons.h"

#include <regex>

#include "framework/json.h"
#include "platform/device/device.h"
#include "platform/net/http.h"

namespace Zandory {
namespace {

constexpr char full[] = "HSB(1.000, 1.000, 1.000, 1.000)";
constexpr char dark[] = "HSB(1.000, 0.000, 0.000, 1.000)";
constexpr char half[] = "HSB(0.568, 0.500, 0.500, 1.000)";

// A row holds the button's label, the type number, the item and its colour text. Rows may share a
// type, as the three hair rows with 102 do. Empty names and colours are sent as they stand.
constexpr UTCharacter::PartButton parts[] = {
    {"ChangeSkinColor", 101, "", "HSB(255.000, 0.500, 0.100, 1.000)"},
    {"ChangeHair", 102, "g_hair_a008", full},
    {"ChangeHair1", 102, "g_hair_a007", full},
    {"ChangeHair2", 102, "g_hair_a009", full},
    {"ChangeHead", 103, "g_head_e", "HSB(0.000, 0.000, 1.000, 1.000)"},
    {"ChangeEyeBrow", 104, "g_eyebrow_a002", full},
    {"ChangeEyeShape", 105, "g_eyep_d", ""},
    {"ChangeEyeShape1", 105, "g_eyep_f", ""},
    {"ChangeEyeShape2", 105, "g_eyep_g", ""},
    {"ChangeEyelid", 106, "g_eyelid_a002", full},
    {"ChangeEyeball", 107, "g_eyes_a002", "HSB(355, 0.500, 0.500)"},
    {"ChangeBeard", 108, "g_eyeball_001", half},
    {"ChangeMouth", 109, "g_mouth_a001", "HSB(300, 0.100, 0.800, 1.000)"},
    {"ChangeGlass", 110, "g_glasses_a003", half},
    {"ChangeEarrings", 111, "g_earrings_a015", half},
    {"ChangeFreckle", 112, "g_headfreckle_a005", full},
    {"ChangeEyeTattoo", 113, "eyetattoo", full},
    {"ChangeHairColor", 114, "g_bodytattoo_001",
     "HSB(255.000, 0.200, 0.800, 1.000), HSB(356.000, 0.5000, 0.200, 1.000)"},
    {"ChangeEyeShadow", 201, "g_eyeshadow_a002", "HSB(255.000, 1.000, 1.000)"},
    {"ChangeEyeLash", 202, "g_eyelash_a001", dark},
    {"ChangeEyeliner", 203, "g_eyeliner_a005", dark},
    {"ChangeBlusher", 204, "g_eyeliner_001", dark},
    {"ChangeSuit", 301, "g_suit", dark},
    {"ChangeSuitTop", 302, "g_tops_a009", full},
    {"ChangeSuitBottom", 303, "g_bottoms_a052", full},
    {"ChangeSuitBottom1", 303, "g_bottoms_a059", full},
    {"ChangeSuitBottom2", 303, "g_bottoms_a125", full},
    {"ChangeSock", 304, "g_socks_002", full},
    {"ChangeShoe", 305, "g_shoes_a083_highheel", full},
    {"ChangeHeadWear", 306, "g_headwear_a006", full},
    {"ChangeBodyTattoo", 307, "g_bodytattoo_001", full},
};

std::string in_app(const std::string& path) { return device().folders.application + "/" + path; }
std::string in_persistent(const std::string& path) { return device().folders.persistent + "/" + path; }

/// An item of several files is named by its own folder.
std::string folder_of(std::string_view item) {
  // Without this, an empty name, as for the skin colour, would yield the items folder itself as
  // its path.
  if (item.empty()) return "";
  const std::string own = in_app("items/" + std::string(item));
  // "g_suit" gives "items/g_suit" if that is a folder, and otherwise just "items".
  return is_folder(own) ? own : in_app("items");
}

}  // namespace

std::span<const UTCharacter::PartButton> UTCharacter::part_buttons() { return parts; }

void UTCharacter::start() {
  const std::string colors = "HSB(0.392, 0.271, 0.188), HSB(0.33,0.300,0.111)";
  // The lazy group stops at the first closing bracket, so the two colours match one by one. A
  // greedy one would take both as a single match and leave no second to print. The pattern needs a
  // name of its own because the iterator keeps a pointer to it.
  const std::regex pattern(R"(HSB\((.*?)\))");
  const std::sregex_iterator first(colors.begin(), colors.end(), pattern);
  log_info("gg => {0} {1}", first->str(), std::next(first)->str());
}

void UTCharacter::press(const PartButton& part) {
  // The message puts the path in single quotes, so backslashes and quotes in it are escaped.
  // Backslashes must go first: "it's" becomes "it\'s", but in the other order it would become
  // "it\\'s", where the quote ends the text early.
  const std::string folder = replace_all(replace_all(folder_of(part.name), "\\", "\\\\"), "'", "\\'");
  // Doubled braces print as single ones, so the suit's message begins {'type': 301, 'name':
  // 'g_suit'.
  characterSetup->ChangeFeatureWithJson(
      fmt::format("{{'type': {}, 'name': '{}', path: '{}', 'color': '{}'}}", part.type, part.name, folder, part.color));
}

void UTCharacter::ChangeView() {
  // The flag starts as false, so the first press sends "0" and the second "1".
  characterSetup->ChangeFeatureView(_flag ? "1" : "0");
  _flag = !_flag;
}

void UTQuibPhotoTest::OnSelectQuibPhoto(const std::string& name) {
  // An empty name is passed on as it is, since in_app would turn it into the path of the whole
  // folder.
  tovikaCharactor->NativeSelectQuibPhotoAnim(name.empty() ? "" : in_app("poses/" + name));
}

void UTQuibRenderTest::start() {
  // The file is replaced at each start, so changes made to it by hand do not last.
  replace_file(in_persistent("renderJson.json"), bytes_of(QFrame::Json::ToJson(RenderQuibPhotoiParam())));
}

void UTQuibRenderTest::OnTestRender(const std::string&) {
  request("pose_wink", "1.png");
  // This picture is not shown on screen and has to be looked up in the persistent folder.
  request("pose_laugh", "2.png");
  run(show_first_picture());
}

void UTQuibRenderTest::OnTestRender2(const std::string&) {
  request("pose_kiss", "1.png");
  run(show_first_picture());
}

void UTQuibRenderTest::request(const std::string& pose, const std::string& picture) {
  render->NativeRenderQuibPhoto(QFrame::Json::ToJson(
      RenderQuibPhotoiParam{in_app("avatars/female.json"), in_app("poses/" + pose), in_persistent(picture), 512, 512}));
}

Routine UTQuibRenderTest::show_first_picture() {
  // No signal of completion is awaited: the renderer has these two seconds to write the file.
  co_await seconds(2);
  const auto reply = http().fetch({.url = "file://" + in_persistent("1.png"), .allow_file = true});
  while (!reply->done()) co_await next_frame();
  // Leaves before anything is decoded, so a failed read keeps the former picture.
  if (!reply->ok()) co_return log_fault("The rendered pose cannot be shown: {}", reply->error);

  renderImg->texture = std::make_shared<Texture>(decode_image(reply->body));
  renderImg->color = white;
  // The panel takes the picture's own size, so its proportions are kept.
  renderImg->panel().size = Vec2(renderImg->texture->size().width, renderImg->texture->size().height);
}

}  // namespace Zandory
