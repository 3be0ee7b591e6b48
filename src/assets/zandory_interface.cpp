/*
 * Keeps the server's key and addresses in one global, where the base URL starts as the default
 * address until the host is asked for its own.
 */
#include "assets/zandory_interface.h"

#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory {
namespace {

struct Server {
  std::string app_key;
  std::string root_url;
  std::string default_url;
  std::string base_url;
};

std::string as_base(const std::string& url) { return url.ends_with('/') ? url : url + '/'; }

}  // namespace

void ZandoryInterface::configure(std::string app_key, std::string root_url, std::string default_url) {
  // Made first, because the next line moves `default_url` away.
  std::string base_url = as_base(default_url);
  // Replaces the whole record, so configuring again also drops a base URL that came from the host.
  global<Server>() = {std::move(app_key), std::move(root_url), std::move(default_url), std::move(base_url)};
}

const std::string& ZandoryInterface::APP_KEY() { return global<Server>().app_key; }
const std::string& ZandoryInterface::ROOT_RUL() { return global<Server>().root_url; }
const std::string& ZandoryInterface::TEST_ROOTURL() { return global<Server>().default_url; }
std::string& ZandoryInterface::BaseURL() { return global<Server>().base_url; }

void Help::GetRootUrl() {
  const std::optional<std::string> url = HomeNative::_getRootUrl();
  // An empty answer is not caught here: it passes as an address and makes the base "/".
  if (!url) throw std::runtime_error("the host gave no answer to _getRootUrl");
  ZandoryInterface::BaseURL() = as_base(*url);
  DebugLog("BaseURL==" + ZandoryInterface::BaseURL());
}

}  // namespace Zandory
