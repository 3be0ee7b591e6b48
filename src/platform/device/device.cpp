/*
 * Names the machine by the first line of a system file, or by what `uname` reports when that line
 * is empty or cannot be read.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>

#include <fstream>

namespace Zandory {
namespace {

std::string first_line(const char* file, const char* otherwise) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line.empty() ? otherwise : line;
}

utsname system_names() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

// The temporary `utsname` lives until the whole expression ends, so the pointer into it outlasts
// the call.
std::string machine_model() { return first_line("/sys/class/dmi/id/product_name", system_names().machine); }

std::string machine_identity() { return first_line("/etc/machine-id", system_names().nodename); }

}  // namespace Zandory
