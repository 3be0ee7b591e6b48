/*
 * Makes two avatars one after the other: the other user's bundles are downloaded, the user's own
 * avatar is made and dressed, and only its completion callback starts the other one. The callback
 * given to initOtherCharacter waits in a member until the second avatar is dressed. Each avatar's
 * template is chosen by the sex of its profile.
 */
#include "avatar/profile/double_character.h"

#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressers.h"
#include "avatar/profile/other_bundles.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory {

// The callback is stored before the check and read only when dressing ends, so a call made while
// the other avatar is being dressed replaces the callback that will run.
void AssembleDoubleCharacter::initOtherCharacter(const std::string& path, Callback<> callback) {
  mAssembleDoubleCreaterEnd = std::move(callback);
  if (otherObj) return Help::DebugLog("滚回去！");
  const auto downloaded = [this](const TextMap& other) {
    otherCharacrDictionary = TextMap(other);
    assemble_self();
  };
  DownLoadOtherCharaterBundles::instance().DownLoadOtherWithJson(path, {this, downloaded});
}

void AssembleDoubleCharacter::update() {
  if (input().key_pressed('k')) settings().set(Help::CHARATER_IS_CHANGE, 1);
}

void AssembleDoubleCharacter::assemble_self() {
  // The user's profile is read once and kept for later compositions. It only picks the template
  // here; the dresser reads the file again for itself.
  if (!selfJsonDictionary) selfJsonDictionary = Help::JsonSelfCheck();
  if (selfObj) selfObj->destroy_now();  // That of a composition which was asked for again before it was complete.
  const bool female = sex_of_profile(*selfJsonDictionary) == Sex::female;
  selfObj = (female ? selfTemplate_girl : selfTemplate_boy)->instantiate(L_Character);
  selfObj->get<InitAssembleCharacter>()->StartAssembleSelfCharacter({this, [this] { assemble_other(); }});
}

void AssembleDoubleCharacter::assemble_other() {
  const bool female = sex_of_profile(otherCharacrDictionary) == Sex::female;
  otherObj = (female ? otherTemplate_girl : otherTemplate_boy)->instantiate(R_Character);
  otherObj->get<OtherInitAssembleCharacter>()->StartAssembleOtherCharater(
      otherCharacrDictionary, {this, [this] { mAssembleDoubleCreaterEnd(); }});
}

}  // namespace Zandory
