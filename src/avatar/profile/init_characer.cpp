/*
 * Makes a profile file the user's own: it stores the sex, has the profile copied into the
 * settings, then hands the same path to the bundle downloader, whose handler calls the caller's
 * callback.
 */
#include "avatar/profile/init_characer.h"

#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/other_bundles.h"
#include "framework/file_utility.h"
#include "platform/core/text.h"
#include "platform/storage/settings.h"
#include "shell/home_native.h"

namespace Zandory {

void InitCharacer::SendJson(const std::string& path, std::function<void()> adopted) {
  const std::string text = Help::GetOtherJsonWithPath(path);
  if (text.empty()) return HomeNative::_orvelDownloadDataStatus("false");

  settings().set("RESET_CHAR", 0);
  // Only the text before the first colon counts, so a file that begins with {"femaletop": gives
  // female. The search is for "female", since "male" is found in both words.
  const std::string first_key = text.substr(0, text.find(':'));
  CharacterProfile::UpdateSex(contains(first_key, "female") ? Sex::female : Sex::male);
  Help::UpdateSelfJson();
  DownLoadOtherCharaterBundles::instance().DownLoadOtherWithJson(
      path, {this, [path, adopted = std::move(adopted)](const TextMap&) {
               log_info("The bundles of {} are all there", path);
               if (adopted) adopted();
             }});
}

void InitCharacer::DeletErrorJson() const { CommonUtils::FileUtility::DeleteFile(Help::character_json_path()); }

}  // namespace Zandory
