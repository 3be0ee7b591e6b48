/*
 * Reads and parses a packaged file on the first request and keeps its assets in a global map for
 * later ones.
 */
#include "app/packaged.h"

#include <map>

#include "platform/bundle/bundle.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

struct Opened {
  std::map<std::string, std::vector<std::shared_ptr<Asset>>> by_file;
};

}  // namespace

const std::vector<std::shared_ptr<Asset>>& packaged_assets(const std::string& file) {
  auto& by_file = global<Opened>().by_file;
  if (!by_file.contains(file)) {
    // The right side is evaluated first, so a file that fails to open leaves no entry and is tried
    // again next time.
    by_file[file] = Bundle::parse(read_file(device().folders.packaged + "/" + file), file)->assets();
  }
  return by_file.at(file);
}

std::shared_ptr<Template> packaged_template(const std::string& folder, const std::string& name) {
  // Copies both names, as the template is built after this call has returned.
  return make_template(name,
                       [=](Object& root) { packaged<Template>(folder + "/" + name + ".glb", name)->build_on(root); });
}

}  // namespace Zandory
