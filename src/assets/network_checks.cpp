/*
 * Asks the server whether the catalogue has changed, and tells listeners when the device's
 * reachability changes.
 */
#include "assets/network_checks.h"

#include "assets/network_service.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "shell/help.h"

namespace Zandory {
namespace {

using namespace ZandoryInterface;

struct Listeners {
  NetWorkCheck::NetWorkCheckDelegate changed;
};

// A reply without the flag leaves the stored one as it was.
void store_change_flag(const ResultMap& result) {
  const JsonValue& data = result[REQUESTRS];
  if (data.contains(ISCHANGE)) settings().set(ISCHANGE, text_form(data[ISCHANGE]));
}

}  // namespace

void VersionCheck::start() {
  // Must come before the post, whose relative path is joined to the base URL that this sets.
  Help::GetRootUrl();
  const std::string version = settings().text("res_version").value_or("0");
  Help::DebugLog(version);
  NetworkService::PostHttpRequest(GET_VERSION_CHECK, {{"res_version", version}}, {this, store_change_flag},
                                  {this, [](const TextMap& failure) { Help::DebugLog(failure.at(ERRORMESSAGE)); }});
}

NetWorkCheck::NetWorkCheckDelegate& NetWorkCheck::netWorkCheckDelegate() { return global<Listeners>().changed; }

void NetWorkCheck::HandleNewChange() {
  // Until this first runs the recorded status is -1, which no reachability equals, so the first
  // update reports even 0.
  lastNetWorkStatus = Network;
  netWorkCheckDelegate().raise(Network);
}

void NetWorkCheck::update() {
  Network = static_cast<int>(device().reachability);
  if (Network != lastNetWorkStatus) HandleNewChange();
}

}  // namespace Zandory
