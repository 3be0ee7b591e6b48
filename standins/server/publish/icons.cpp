// zandory-icons CONTENT_DIR SCRATCH_DIR: photographs every item of the catalogue with the engine itself.

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "app/avatars/avatars.h"
#include "assets/bundle_names.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressing.h"
#include "phone/phone.h"
#include "platform/animation/animation.h"
#include "platform/core/json.h"
#include "publish/studio.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;

/// An item's swap takes a frame to begin and one to end.
constexpr int frames_to_dress = 3;

/// How the items of a page are shown.
struct Setup {
  // Its centre is given in the face's own coordinates, whichever part is pictured; photograph
  // moves it to where the face is.
  Shot shot;
  /// The parts of the figure that are in the picture.
  std::vector<std::string_view> shown;
};

// Looked up by the name of a catalogue page. A new page needs an entry here, or main stops before
// the engine is started.
const std::map<std::string, Setup> setups{
    {"head", {{.centre = {0, 1.3f, 0}, .reach = 0.5f}, {"face"}}},
    {"haircut", {{.centre = {0, 1.25f, 0}, .reach = 0.6f, .yaw = 20}, {"face", "hair"}}},
    {"glass", {{.centre = {0, 1.31f, 0.1f}, .reach = 0.22f, .yaw = 12, .close_up = true}, {"face", "hair", "glasses"}}},
    {"beard", {{.centre = {0, 1.3f, 0}, .reach = 0.5f}, {"face", "hair"}}},
    {"eyebrow", {{.centre = {0.088f, 1.352f, 0.19f}, .reach = 0.085f, .close_up = true}, {"face"}}},
    {"eyeshape", {{.centre = {0.088f, 1.318f, 0.19f}, .reach = 0.078f, .close_up = true}, {"face"}}},
    {"eyelash", {{.centre = {0.092f, 1.318f, 0.19f}, .reach = 0.072f, .close_up = true}, {"face"}}},
    {"eyemakeup", {{.centre = {0.088f, 1.318f, 0.19f}, .reach = 0.078f, .close_up = true}, {"face"}}},
    {"eyeball", {{.centre = {0.085f, 1.312f, 0.19f}, .reach = 0.056f, .close_up = true}, {"face"}}},
    {"mouth", {{.centre = {0, 1.205f, 0.2f}, .reach = 0.068f, .close_up = true}, {"face"}}},
    {"suit", {{.centre = {0, 0.6f, 0}, .reach = 0.8f, .yaw = 15}, {"top", "bottom"}}},
    {"top", {{.centre = {0, 0.8f, 0}, .reach = 0.8f, .yaw = 15}, {"top"}}},
    {"bottom", {{.centre = {0, 0.5f, 0}, .reach = 0.6f, .yaw = 15}, {"bottom"}}},
    {"shoe", {{.centre = {0, 0.1f, 0}, .reach = 0.4f, .yaw = 35}, {"shoe"}}},
};

/// The default avatar of a sex, holding still.
class Model {
 public:
  // The figure starts in a full set of defaults, so that parts shown beside an item are there from
  // the first picture.
  Model(Host::Phone& phone, Sex sex) : phone_(phone), sex_(sex), figure_(user_figure(sex)->instantiate()) {
    for (const AssetType type : asset_types) {
      // The catalogue's page of skin colours has no items, so there is nothing to wear.
      if (type != AssetType::skincolor) wear_default(type);
    }
  }
  // The destructor destroys the figure, and a copy would destroy it a second time.
  Model(const Model&) = delete;
  ~Model() { figure_.destroy_now(); }

  // Puts one item on and returns when the swap is over. Whatever was worn in that part stays on
  // until then, so the order of calls decides what a picture shows.
  void wear(AssetType type, const std::string& item) {
    // A profile gives the female figure shoes only as part of a suit, so she borrows the male's slot.
    BodyTypeData request = BodyTypeData::of(character(), type == AssetType::shoe ? Sex::male : sex_, type, item);
    request._assetBundleSaveName = item;
    character()->run(Help::StartAssembleCharacter(request));
    // run only starts the swap; it goes on as the phone's frames pass, so a picture taken before
    // them could still show the old item.
    phone_.frames(frames_to_dress);
    // Done after every swap, over all that is now below the figure, so that each item is
    // photographed in a still pose.
    for (const Ref<Animation>& animation : figure_.all_below<Animation>(Search::all)) animation->set_enabled(false);
  }

  void wear_default(AssetType type) {
    const TextMap defaults = sex_ == Sex::male ? Help::getDefaultMaleDict() : Help::getDefaultFemaleDict();
    // Where the sex has no default for the type, the figure stays as it is.
    if (const auto item = defaults.find(Help::item_key(sex_, type)); item != defaults.end()) wear(type, item->second);
  }

  // Hides the parts that the setup does not list, takes the picture and shows them again, because
  // the same figure serves for the next item.
  Image photograph(const Setup& setup) {
    std::vector<Ref<Object>> hidden;
    for (const std::string_view part : {"face", "hair", "glasses", "body", "top", "bottom", "shoe"}) {
      if (std::ranges::count(setup.shown, part) == 0) hidden.push_back(figure_.descendant(part));
    }
    for (const Ref<Object>& part : hidden) part->set_active(false);
    // The pose has moved the head a little, and the face's own coordinates have moved with it.
    const Transform& face = figure_.descendant("face")->transform;
    // A copy, since the setup serves every item of its page.
    Shot shot = setup.shot;
    // With an unturned face that stands 0.02 higher, the centre (0, 1.3, 0) becomes (0, 1.32, 0).
    shot.centre = face.position() + face.rotation() * shot.centre;
    Image icon = take_icon(shot);
    for (const Ref<Object>& part : hidden) part->set_active(true);
    return icon;
  }

 private:
  Ref<Characters::Character> character() const { return figure_.get<Characters::Character>(); }

  Host::Phone& phone_;
  Sex sex_;
  Object& figure_;
};

// Takes one sex's pages in the catalogue's order, with a single figure that is dressed anew for
// each item and destroyed at the end.
void photograph_pages(Host::Phone& phone, Sex sex, const JsonValue& pages, const fs::path& content) {
  const fs::path catalogue = content / "catalogue";
  Model model(phone, sex);
  for (const auto& [name, page] : pages.items()) {
    // A page whose name is no asset type ends the run here with an exception.
    const AssetType type = asset_type_named(name).value();
    for (const JsonValue& item : page.at("items")) {
      // The "Exclusive" label in front of locked items is an entry without a bundle; its icon is
      // made separately.
      if (!item.contains("file")) continue;
      model.wear(type, item.at("name"));
      // at would throw for a page without a setup, which main has ruled out beforehand.
      const Bytes icon = encode_png(model.photograph(setups.at(name)));
      replace_file(catalogue / text_form(item.at("icon")), icon);
      // The editor shows a page's built-in item without asking the server.
      if (Help::is_built_in(text_form(item.at("name"))))
        replace_file(content / "packaged/icons" / (Help::item_key(sex, type) + ".png"), icon);
    }
    // The default goes back on before the next page; otherwise the last haircut of one page would
    // show in the pictures of the glasses.
    if (type != AssetType::skincolor) model.wear_default(type);
  }
}

/// A page of the catalogue that has no picture set up for its icons, if there is one.
std::optional<std::string> page_without_setup(const fs::path& content) {
  const JsonValue sexes = parse_json(text_of(read_file(content / "catalogue/catalogue.json")));
  for (const Sex sex : {Sex::female, Sex::male}) {
    for (const auto& [name, page] : sexes.at(name_of(sex)).items()) {
      // Skin colours need no setup because their page lists no items to photograph.
      if (!setups.contains(name) && name != "skincolor") return name;
    }
  }
  return std::nullopt;
}

/// False when the engine reported a fault.
bool photograph_catalogue(const fs::path& content, const fs::path& scratch) {
  const fs::path catalogue = content / "catalogue";
  // Declared before the phone, whose log writes to it by reference.
  bool faultless = true;
  // Stands before the phone, so that the context is there first and is destroyed after it.
  const Host::HeadlessContext context;
  Host::Phone phone(
      {.data = scratch, .width = 1, .height = 1, .log = [&](ZandorySeverity severity, const std::string& line) {
         // Other messages are dropped. A fault is printed and remembered, but the remaining
         // pictures are still taken.
         if (severity != ZANDORY_FAULT) return;
         std::cerr << line << '\n';
         faultless = false;
       }});
  // The engine is answered with the folder of the items themselves, not of the published bundles,
  // and the answer is in place before the phone starts.
  phone.bridge.answer("_getCurrentFeatureSaveBundleFolder", (content / "items").string());
  phone.start();

  fs::create_directories(catalogue / "icons");
  fs::create_directories(content / "packaged/icons");
  const JsonValue sexes = parse_json(text_of(read_file(catalogue / "catalogue.json")));
  // Each call destroys its own figure before it returns, so the two sexes are never in the scene
  // together.
  for (const Sex sex : {Sex::female, Sex::male}) photograph_pages(phone, sex, sexes.at(name_of(sex)), content);
  // This is the icon that zandory-catalogue names for its "Exclusive" labels, made from a sticker
  // instead of a photograph.
  replace_file(catalogue / "icons/label.png",
               encode_png(as_icon(decode_image(read_file(content / "stickers/star.png")))));
  return faultless;
}

}  // namespace
}  // namespace Zandory

int main(int argc, char** argv) try {
  namespace fs = std::filesystem;
  fs::path content, scratch;
  CLI::App app(
      "Photographs every item of CONTENT_DIR/catalogue/catalogue.json on the default avatars, with the engine, and "
      "writes the icons into CONTENT_DIR/catalogue/icons, those of the built-in items also into "
      "CONTENT_DIR/packaged/icons. The engine's own files go into SCRATCH_DIR. The build runs it on build/content.",
      "zandory-icons");
  app.add_option("CONTENT_DIR", content, "The content's folder, whose catalogue zandory-catalogue wrote")->required();
  app.add_option("SCRATCH_DIR", scratch, "A folder for the engine's own files")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);
    std::cerr << "zandory-icons: " << error.what() << " (--help gives the usage)\n";
    return 2;
  }
  // Checked apart from other failures, so that the message can say which program has to run first.
  if (!fs::exists(content / "catalogue/catalogue.json")) {
    std::cerr << "zandory-icons: " << (content / "catalogue/catalogue.json").string()
              << " is missing: zandory-catalogue writes it\n";
    return 2;
  }
  // Asked before the engine starts, so that a missing setup is found before any icon is written.
  if (const auto page = Zandory::page_without_setup(content)) {
    std::cerr << "zandory-icons: " << (content / "catalogue/catalogue.json").string() << " has a page \"" << *page
              << "\", whose icons it cannot photograph\n";
    return 1;
  }
  // A fault gives status 1 although the icons have been written, so that a build does not pass
  // over it.
  return Zandory::photograph_catalogue(content, scratch) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "zandory-icons: " << error.what() << '\n';
  return 1;
}
