/*
 * Drives the making and editing of the user's avatar, from the choice of a sex to the report to
 * the host. The stored RESET_CHAR setting ties the parts together: choose sets it, OnOK and OnBack
 * read it to tell a new avatar from an edited one, and it is cleared when the user finishes or
 * goes back to the host from the first page. TopBar creates the avatar in start and hangs it under
 * the anchor of the page being shown, where save later finds it. Leaving goes through backHome
 * after a save, or through discard.
 */
#include "editor/top_bar.h"

#include <map>

#include "assets/manifest/resource_manager.h"
#include "avatar/character_spawner.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressers.h"
#include "editor/catalogue/feature_page.h"
#include "editor/catalogue/item_toggles.h"
#include "editor/catalogue/suit_page.h"
#include "editor/colors/skin_palette.h"
#include "editor/scene_fields.h"
#include "framework/json_records.h"
#include "framework/time_utils.h"
#include "platform/storage/settings.h"
#include "platform/ui/graphic.h"
#include "shell/home_native.h"

namespace Zandory::UI::Setup {

using Characters::Character;

namespace {

constexpr const char* RESET_CHAR = Resources::ResourceManager::RESET_CHAR;
constexpr Vec3 out_of_view{1000, 1000, 1000};

}  // namespace

// A setting that was never stored counts as 0, which means editing the existing avatar.
bool is_making_new_avatar() { return settings().integer(RESET_CHAR).value_or(0) != 0; }

void SexSelection::start() {
  if (!is_file(Help::character_json_path())) show(backButton, false);
}

void SexSelection::choose(Sex sex) {
  // The flag is set by the first press, so a quick tap on the other button cannot change the sex
  // again.
  if (std::exchange(sexSelected, true)) return;
  settings().set(RESET_CHAR, 1);
  CharacterProfile::UpdateSex(sex);
  log_info("The {} button was pressed", name_of(sex));
  settings().set(Help::IS_FORM_SEX, "1");
}

void SexSelection::BackToNative() {
  settings().set(RESET_CHAR, 0);
  HomeNative::_wantToBack();
}

void TopBar::awake() {
  on_message("SelectCloth", &TopBar::SelectCloth);
  on_message("UpdateCurrentFeatureData", &TopBar::UpdateCurrentFeatureData);
  on_message("UpdateCurrentSuitData", &TopBar::UpdateCurrentSuitData);
}

void TopBar::start() {
  require(featureSelection, "Feature selection");
  require(clothesSelection, "Clothes selection");
  require(featureSelectionAnchor, "Feature selection anchor");
  require(clothesSelectionAnchor, "Clothes selection anchor");

  CharacterProfile::sIsModifying() = true;
  Object& user = Characters::CharacterSpawner::instance().CreateUser()->object();
  user.get<InitAssembleCharacter>()->StartAssembleSelfCharacter(nullptr);
  user.set_parent(featureSelectionAnchor);

  const bool clothes_first = Home::instance().loadParam() == "Select Clothes";
  // Set before SelectCloth, so that show_page has the feature page to hide when the clothes come
  // first.
  currentSelection = featureSelection;
  if (clothes_first) SelectCloth();
  Home::instance().myhomePlayAnimTag = clothes_first ? "Suit" : "Feature";
}

void TopBar::SelectCloth() { show_page(clothesSelection, clothesSelectionAnchor); }

void TopBar::show_page(const Ref<Object>& page, const Ref<Object>& anchor) {
  // Showing the current page again skips the hiding, and only the avatar's parent is set anew.
  if (currentSelection != page) show(currentSelection, false);
  show(currentSelection = page, true);
  if (Character::user()) Character::user()->object().set_parent(anchor);
}

void TopBar::OnOK() {
  NetworkService::CancalRequest();
  // For a new avatar, OK on the feature page only moves on to the clothes; nothing is saved and
  // the setting stays until OK is pressed there.
  if (currentSelection == featureSelection && is_making_new_avatar()) return SelectCloth();
  const bool changed = save();
  if (changed) HomeNative::_orvelCallNativeAddPage();
  settings().set(RESET_CHAR, 0);
  backHome(changed);
}

bool TopBar::save() const {
  // Read before SaveCharacterJson runs, since the comparison below needs the entries from before
  // this save.
  const TextMap stored = Help::JsonSelfCheck();
  // The avatar hangs under one of the two anchors. If the feature anchor has no child, the clothes
  // anchor is tried, and an empty one there ends in false.
  const Ref<Object> avatar =
      (featureSelectionAnchor->child(0) ? featureSelectionAnchor : clothesSelectionAnchor)->child(0);
  const Ref<InitAssembleCharacter> dresser = avatar ? avatar->get<InitAssembleCharacter>() : nullptr;
  if (!dresser) return false;
  const std::optional<TextMap> saved = dresser->SaveCharacterJson();
  // A failed save is reported as no change, so OnOK still leaves and the host is told "0".
  if (!saved) {
    log_fault("The avatar could not be saved as {}", Help::character_json_path());
    return false;
  }
  log_info("The avatar was {} and is {}", write_json(write_record(stored)), write_json(write_record(*saved)));
  // By entries: a file written in another order holds the same avatar.
  const auto entries = [](const TextMap& map) { return std::map<std::string, std::string>(map.begin(), map.end()); };
  if (entries(*saved) == entries(stored)) return false;
  log_info("The avatar has changed");
  dresser->SaveCharacterJson();  // The same bytes again, written now that the change is decided.
  return true;
}

void TopBar::hold_off_input() const {
  for (const Ref<Object>& page : {featureSelection, clothesSelection}) {
    if (!page) continue;
    Object& cover = page->create_child("Input cover");
    cover.add<Panel>(Placement::filling());
    auto& picture = cover.add<Picture>();
    picture.color = transparent;
    picture.takes_touches = true;
  }
}

void TopBar::backHome(bool changed) {
  // The cover goes up before the first report to the host, so a second tap cannot start another
  // one.
  hold_off_input();
  settings().set(Help::CHARATER_IS_CHANGE, changed ? 1 : 0);
  run(Help::ClearSelfCharater2());
  // The avatar's JSON goes along only when something changed; otherwise the host gets "0" and an
  // empty text.
  HomeNative::_orvelCallbacFeatureIsChanged(changed ? "1" : "0", changed ? Help::GetCurrentCharacterJsonStr() : "");
  HomeNative::_setUpComplete(selected_sex() == Sex::male ? "1" : "2");
  log_info("Character setup complete, statistics json : \n");
  HomeNative::_wantToBack();
}

void TopBar::OnBack() {
  log_info("Topbar OnBack invoked");
  // Moved away for every way back; only the step from clothes to features brings it back, by
  // resetting its local position below.
  if (Character::user()) Character::user()->SetLocalPosition(out_of_view);
  if (!is_making_new_avatar()) {
    hold_off_input();
    discard();
    HomeNative::_wantToBack();
  } else if (currentSelection == featureSelection) {
    // The setting is left at 1 here, because the user returns to the choice of a sex and is still
    // making a new avatar.
    discard();
    Home::instance().LoadScene(Home::SCENE_SEX_SEL);
  } else {
    // The new parent comes first, so the zero position that follows is relative to the feature
    // anchor. Nothing is discarded on this step.
    show_page(featureSelection, featureSelectionAnchor);
    if (Character::user()) Character::user()->transform().set_local(Vec3(0));
  }
  NetworkService::CancalRequest();
}

void TopBar::discard() {
  CharacterProfile::CancelModification();
  // The profile's changes are dropped first, then the sex is taken from the stored avatar again,
  // as the choice page may have changed it.
  setOldSex();
  run(Help::ClearSelfCharater2());
}

void TopBar::setOldSex() {
  const TextMap stored = Help::JsonSelfCheck();
  // The sex is inferred from the stored entries: none at all, or one under "femalehaircut", gives
  // female, and anything else gives male.
  CharacterProfile::instance().sex = stored.empty() || stored.count("femalehaircut") > 0 ? Sex::female : Sex::male;
}

void TopBar::ClickRetry() {
  if (!online_or_toast()) return;
  if (currentFeatureItemInit) currentFeatureItemInit->requestFeatureItemData();
  if (CurrentSuitItemInit) CurrentSuitItemInit->requestFeatureItemData();
  if (CurrentSkinColorItemGrid) CurrentSkinColorItemGrid->requestFeatureItemData();
}

void TopBar::UpdateCurrentFeatureData() {
  if (currentFeatureItemInit) currentFeatureItemInit->UpdateCurrentFeatureData();
}

void TopBar::UpdateCurrentSuitData() {
  if (CurrentSuitItemInit) CurrentSuitItemInit->UpdateCurrentFeatureData();
}

std::string TopBar::GetCharacterStatisticsJSON() {
  using enum AssetType;
  // "a/b/hat" gives "hat". Without a slash rfind returns npos, and adding 1 wraps it to 0, so the
  // whole text is kept.
  const auto file_name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
  CharacterStatistics statistics{name_of(selected_sex())};
  if (const auto& path = ClothesSuitToggle::selectedSuit()) statistics.features.push_back({"suit", file_name(*path)});
  for (const auto& [part, assetID, color] : CharacterProfile::instance().selectedFeatures) {
    // Tops, bottoms and shoes are left out, as are parts with nothing chosen. The suit is reported
    // by its own entry above.
    if (part == top || part == bottom || part == shoe || assetID.empty()) continue;
    statistics.features.push_back({name_of(part), CommonUtils::TimeStamp::RemoveTimeStampSuffix(file_name(assetID))});
  }
  return write_json(write_record(statistics));
}

}  // namespace Zandory::UI::Setup
