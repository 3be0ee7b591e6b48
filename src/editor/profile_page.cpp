/*
 * Shows one other user's avatar at a time, held in `currCreatTf`. A profile message clears the old
 * avatar and starts the download; when that calls back, the template for the profile's sex is
 * instantiated away from its anchor and assembled there. Only the end of the assembly moves it
 * into place.
 */
#include "editor/profile_page.h"

#include "avatar/profile/dressers.h"
#include "avatar/profile/other_bundles.h"
#include "editor/scene_fields.h"
#include "platform/storage/settings.h"
#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory::UI::Setup {
namespace {

constexpr Vec3 dressing_room{100, 100, 100};
constexpr Vec3 out_of_view{1000, 1000, 1000};

}  // namespace

void ProfileShowTopBar::awake() {
  on_message("showProfile", &ProfileShowTopBar::showProfile);
  on_message("CancalRequest", &ProfileShowTopBar::CancalRequest);
}

void ProfileShowTopBar::start() { require(featureSelectionAnchor, "Feature selection anchor"); }

void ProfileShowTopBar::showProfile(const std::string& json) {
  Help::DebugLog(json);
  ClearOtherUesr();
  show(DownloadImageObj, true);
  DownLoadOtherCharaterBundles::instance().DownLoadOtherWithJson(
      json, {this, std::bind_front(&ProfileShowTopBar::build_avatar, this)});
}

void ProfileShowTopBar::CancalRequest() { NetworkService::CancalRequest(); }

void ProfileShowTopBar::build_avatar(const TextMap& profile) {
  // Cleared again, because two requests may both finish, and the second would otherwise leave the
  // first one's avatar standing.
  ClearOtherUesr();
  if (!DownloadImageObj) return;
  DownloadImageObj->set_active(false);
  // Checked after the download picture is hidden, so that a failed download does not leave it up.
  if (profile.empty()) return log_fault("ProfileShowTopBar::showProfile was given no profile");

  const auto& source = sex_of_profile(profile) == Sex::female ? otherfemaleTemplate : othermaleTemplate;
  currCreatTf = source->instantiate(featureSelectionAnchor);
  currCreatTf->transform.local_position = dressing_room;
  currCreatTf->get<OtherInitAssembleCharacter>()->StartAssembleOtherCharater(profile,
                                                                             {this, [this] { place_avatar(); }});
}

void ProfileShowTopBar::place_avatar() {
  // A missing or unreadable offset counts as 0; "0.2" puts the avatar at (0, 0.2, 0) from its
  // anchor.
  const float offset = parse_number<float>(HomeNative::_orvelGetProfileCharacterOffset().value_or("")).value_or(0);
  if (currCreatTf) currCreatTf->transform.local_position = {0, offset, 0};
}

Routine ProfileShowTopBar::WaitShowOtherUser() {
  co_await seconds(0.3f);
  // Checked after the wait, since the avatar may have been cleared in the meantime.
  if (currCreatTf) currCreatTf->transform.local_position = Vec3(0);
}

void ProfileShowTopBar::ClearOtherUesr() {
  const Ref<Object> avatar = std::exchange(currCreatTf, nullptr);
  if (!avatar) return;
  // Moved away first, so that it is not seen should the object last a little longer.
  avatar->transform.local_position = out_of_view;
  avatar->destroy();
  // Reached only when an avatar was really removed.
  settings().set(Help::CHARATER_IS_CHANGE, 1);
}

void ProfileShowTopBar::OnBack() {
  ClearOtherUesr();
  log_info("Topbar OnBack invoked");
  HomeNative::_wantToBack();
}

}  // namespace Zandory::UI::Setup
