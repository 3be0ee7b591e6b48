/*
 * Dresses an avatar by starting one request for each item and counting them back in. The two
 * dressers differ in their source: the user's own goes through the settings store under plain
 * keys, the other user's comes from the given map, with its colours stored under "_other" keys.
 * When the count is back at zero, dressed() runs and then the callback.
 */
#include "avatar/profile/dressers.h"

#include "assets/bundle_names.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/double_character.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory {

Sex sex_of_profile(const TextMap& map) { return map.count("femalehead") > 0 ? Sex::female : Sex::male; }

void ProfileDresser::begin(Callback<> callback) {
  if (callback) mAssembleCreaterEnd = std::move(callback);
  // In a composition the direct parent is L_Character or R_Character, so AssembleDoubleCharacter
  // is looked for one level higher.
  const Ref<Object> grandparent = object().parent() ? object().parent()->parent() : nullptr;
  if (grandparent) assembleDoubleCharacter = grandparent->get<AssembleDoubleCharacter>();
}

void ProfileDresser::start_item(BodyTypeData request) {
  request.MyHanderAssembleCharacterItemBack = {this,
                                               [this](const BodyTypeData&) { HanderAssembleCharacterItemBack(); }};
  // StartAssembleCharacter waits a frame before it works, so a caller's loop can count all its
  // items first. With three items the count goes 3, 2, 1, 0, and only the last one finishes the
  // avatar.
  ++mAssembleCount;
  run(Help::StartAssembleCharacter(std::move(request)));
}

void ProfileDresser::HanderAssembleCharacterItemBack() {
  if (--mAssembleCount > 0) return;
  // Comes before the callback, so that the user's avatar is already ready when the callback runs.
  dressed();
  mAssembleCreaterEnd();
}

void InitAssembleCharacter::StartAssembleSelfCharacter(Callback<> callback) {
  log_warning("Test11 -------------");
  begin(std::move(callback));

  TextMap map = Help::JsonSelfCheck();
  if (settings().text(Help::IS_FORM_SEX) == "1") {
    // Cleared at once, so the choice of sex brings in the defaults only one time.
    settings().set(Help::IS_FORM_SEX, "0");
    map = MysSex == Sex::male ? Help::getDefaultMaleDict() : Help::getDefaultFemaleDict();
  }
  // A profile of the other sex is not copied; the avatar is then dressed from what the store
  // already holds for MysSex. The copy must precede the loop below, which reads items and colours
  // from the store.
  if (sex_of_profile(map) == MysSex) {
    for (const auto& [key, value] : map) {
      Help::DebugLog(key + "=" + value);
      settings().set(key, value);
    }
  }
  for (const AssetType type : asset_types) {
    const std::optional<std::string> value = settings().text(Help::item_key(MysSex, type));
    // The skin colour is no item to wear: skin_color reads it when the head, eye shape or suit is
    // put on.
    if (type == AssetType::skincolor || !value) continue;
    start_item(BodyTypeData::of(_Character, MysSex, type, *value));
    Help::SaveInitAssets(*value, name_of(MysSex), type);
  }
}

std::optional<TextMap> InitAssembleCharacter::SaveCharacterJson() const {
  TextMap map;
  for (const AssetType type : asset_types) {
    for (const std::string& key : {Help::item_key(MysSex, type), Help::color_key(MysSex, type)}) {
      if (const std::optional<std::string> value = settings().text(key)) map[key] = *value;
    }
  }
  return Help::DictionaryToJson(map) ? std::optional(map) : std::nullopt;
}

void OtherInitAssembleCharacter::StartAssembleOtherCharater(const TextMap& map, Callback<> callback) {
  begin(std::move(callback));
  // Must come before any request is made, because GetOtherTypeColor and skin_color read these
  // "_other" keys.
  for (const auto& [key, value] : map) settings().set(key + "_other", value);
  for (const AssetType type : asset_types) {
    const auto item = map.find(Help::item_key(MysSex, type));
    if (type == AssetType::skincolor || item == map.end()) continue;
    BodyTypeData request = BodyTypeData::of(_Character, MysSex, type, item->second);
    request._assetBundleName = Help::GetCurrentAssetBunldeName(item->second);
    // BodyTypeData::of has filled in the user's own colour, which this replaces.
    request._color = Help::GetOtherTypeColor(type, MysSex);
    request.bOtherBody = true;
    log_info("组装他人服装=={}", name_of(type));
    start_item(std::move(request));
  }
}

}  // namespace Zandory
