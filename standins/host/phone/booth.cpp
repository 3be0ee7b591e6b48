/*
 * Builds the JSON messages and files through which the photo booth's items reach the engine.
 * Everything rests on one mapping from an item's kind to its content folder; a name joined to that
 * folder gives the full path.
 */
#include "phone/booth.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "phone/content.h"

namespace Zandory::Host {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path booth_folder(BoothItem kind) {
  // The order must match BoothItem, which counts from 1: sticker is 4 and takes folders[3].
  constexpr const char* folders[] = {"emoji", "motions", "backgrounds", "stickers"};
  return content_folder() / folders[static_cast<int>(kind) - 1];
}

void pick_booth_item(Phone& phone, BoothItem kind, const std::string& name) {
  const Json change = {
      {"type", std::to_string(static_cast<int>(kind))}, {"resPath", booth_folder(kind) / name}, {"resName", name}};
  phone.send("PhotoBoothComponent", "ChangePhotoBoothWhatWithJson", change.dump());
}

void fill_in_booth_file(const fs::path& saved, const fs::path& copy) {
  const auto path_of = [](BoothItem kind, const std::string& name) {
    // An empty name means no item. Joined to the folder it would give the folder's own path, so it
    // stays empty.
    return name.empty() ? fs::path() : booth_folder(kind) / name;
  };
  Json booth = Json::parse(std::ifstream(saved));
  booth["character_bg_url"] = path_of(BoothItem::background, booth["character_bg"]);
  for (Json& entry : booth["charater_config"]) {
    // Action "1" is an emoji; any other action is taken for a motion.
    entry["res_url"] = path_of(entry["action"] == "1" ? BoothItem::emoji : BoothItem::motion, entry["res"]);
  }
  for (Json& entry : booth["sticker_config"]) entry["res_url"] = path_of(BoothItem::sticker, entry["res"]);
  std::ofstream(copy) << booth.dump(2);
}

void order_booth_render(Phone& phone, const std::string& type, const fs::path& source, bool pair,
                        const fs::path& picture) {
  const Json request = {
      {"imageSavePath", picture}, {"renderType", type}, {"renderJson", source}, {"otherJsonPath", pair ? "pair" : ""}};
  phone.send("RenderNeedTexture", "NativeRenderTextue", request.dump());
}

}  // namespace Zandory::Host
