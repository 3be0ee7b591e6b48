#include "assets/zandory_interface.h"

#include "shell/help.h"
#include "shell/home_native.h"

namespace Zandory {
namespace {

struct Server {
  std::string base_url;
};

}  // namespace

std::string& ZandoryInterface::BaseURL() { return global<Server>().base_url; }

void Help::GetRootUrl() {
  std::optional<std::string> url = HomeNative::_getRootUrl();
  if (!url) throw std::runtime_error("the host gave no answer to _getRootUrl");
  if (!url->ends_with('/')) *url += '/';
  ZandoryInterface::BaseURL() = *url;
  DebugLog("BaseURL==" + *url);
}

}  // namespace Zandory
