#include "tracking/util.h"

#include "platform/core/text.h"
#include "platform/device/device.h"

namespace Zandory::Util {
namespace {

struct DeviceExceptions {
  static bool is_nexus(std::string_view number) {
    // Lower-cased, since the texts looked for are lower case and would miss "Nexus 5X".
    const std::string model = lower_case(device().model);
    return contains(model, "nexus") && contains(model, number);
  }

  bool isnexus5x = is_nexus("5x");
  bool isnexus6 = is_nexus("6");
};

}  // namespace

bool isNexus5X() { return global<DeviceExceptions>().isnexus5x; }
bool isNexus6() { return global<DeviceExceptions>().isnexus6; }

std::string GetPackagedDataPath() {
  return (device().system == OperatingSystem::android ? "" : "file://") + device().folders.packaged;
}

}  // namespace Zandory::Util
