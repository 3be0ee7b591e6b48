/*
 * Fills the bridge's table with the answers that the engine gets until something replaces them.
 * Paths come from the content folder and the run's data folder; the rest are fixed values. The
 * greetings can be answered again on their own when the friend's avatar changes, as they depend on
 * its sex.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "phone/content.h"
#include "phone/phone.h"

namespace Zandory::Host {
namespace {

namespace fs = std::filesystem;

void answer_avatars(Bridge& bridge) {
  const fs::path female = content_folder() / "avatars/female.json";
  const fs::path male = content_folder() / "avatars/male.json";
  bridge.answer("_orvelGetCharacterJson", female.string());
  // Must follow the general answer above, which would otherwise wipe it out. A query with "1" gets
  // the male avatar, any other the female.
  bridge.answer("_orvelGetCharacterJson", male.string(), "1");
  bridge.answer("_orvelGetDefaultCharacterJson", female.string());
  answer_greetings(bridge, female);

  // These two come first whatever the folder's order, so index 0 is the female avatar and 1 the
  // male; the others follow by name.
  std::vector<fs::path> avatars{female, male};
  std::ranges::copy_if(content_in("avatars"), std::back_inserter(avatars),
                       [&](const fs::path& other) { return other != female && other != male; });
  for (int index = 0; const fs::path& avatar : avatars) {
    bridge.answer("_getAvatarJsonPathWithIndex", avatar.string(), index++);
  }
  // With two further avatars the indices run from 0 to 3 and the count is 4.
  bridge.answer("_getMaxCountOfAvatars", static_cast<int>(avatars.size()));
  bridge.answer("_getCurrentSelectedAvatarIndex", 0);
}

}  // namespace

void answer_greetings(Bridge& bridge, const fs::path& avatar) {
  const std::string ending = is_male(avatar) ? "_male" : "_female";
  nlohmann::json list = nlohmann::json::array();
  for (const fs::path& file : content_in("greetings")) {
    const std::string name = file.filename();
    // The underscore keeps the sexes apart, as "wave_female" does not end in "_male". Sound files
    // end in ".wav" and drop out here too; "wave_male" gets the id "wave" and the sound
    // "wave_male.wav".
    if (!name.ends_with(ending)) continue;
    list.push_back({{"id", name.substr(0, name.size() - ending.size())},
                    {"animPath", file},
                    {"audioPath", file.string() + ".wav"}});
  }
  bridge.answer("_orvelGetFriendJsonPath", avatar.string());
  bridge.answer("_orvelGetFriendGreetJson", nlohmann::json{{"friendGreetItemLst", list}}.dump());
}

// Some flags are text and others numbers. The two kinds are never equal as values, so whoever
// compares or replaces an answer must keep its kind.
void answer_defaults(Bridge& bridge, const Options& options) {
  bridge.answer("_getCurrentUserInfoFolder", (options.data / "user").string());
  bridge.answer("_getCurrentFeatureSaveBundleFolder", (options.data / "bundles").string());
  bridge.answer("_getAppCurrentVersion", "1.0");
  bridge.answer("_orvelGetAppIsForeign", "1");

  answer_avatars(bridge);

  bridge.answer("_orvelGetProfileCharacterOffset", "0");
  bridge.answer("_getZudIsInstall", "0");
  bridge.answer("_getFriendsCount", "0");

  bridge.answer("_orvelARInitWithFrontCamera", "1");
  bridge.answer("_bMovePotionNow", 1);
  bridge.answer("_getTovikaPhotoPath", (content_folder() / "photo.png").string());
  bridge.answer("_orvelGetPhotoToAvatarFlag", 0);

  bridge.answer("_getPhotoBoothOtherJson", "");

  bridge.answer("_getBWaterMarkTurnOffNow", 0);
}

}  // namespace Zandory::Host
