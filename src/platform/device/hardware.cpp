/*
 * Gathers facts about the machine from `uname`, `/proc/cpuinfo`, `sysconf` and, where graphics are
 * available, GL. Nothing is cached, so each call reads them anew.
 */
#include "platform/device/hardware.h"

#include <GLES3/gl3.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/core/text.h"
#include "platform/render/gl.h"

namespace Zandory {
namespace {

std::string processor_fact(std::string_view key) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    // The first match wins, so on a machine with several processors the first one listed answers.
    // "cpu MHz : 2400.000" gives "2400.000".
    if (line.starts_with(key)) return std::string(trimmed(line.substr(line.find(':') + 1)));
  }
  return {};
}

std::string graphics_fact(GLenum key) {
  return graphics_available() ? reinterpret_cast<const char*>(glGetString(key)) : "";
}

}  // namespace

Hardware describe_hardware() {
  utsname names{};
  uname(&names);
  // The memory is multiplied out in 64 bits before the shift turns bytes into megabytes: 4194304
  // pages of 4096 bytes are 2^34 bytes, or 16384 MB. A clock rate that is missing or no number
  // becomes 0.
  return {.operating_system = std::string(names.sysname) + " " + names.release,
          .name = names.nodename,
          .processor = processor_fact("model name"),
          .processor_mhz = static_cast<int>(parse_number<double>(processor_fact("cpu MHz")).value_or(0)),
          .processor_count = static_cast<int>(std::thread::hardware_concurrency()),
          .memory_mb = static_cast<int>((std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20),
          .graphics_vendor = graphics_fact(GL_VENDOR),
          .graphics_device = graphics_fact(GL_RENDERER),
          .graphics_interface = graphics_fact(GL_VERSION),
          .shader_level = split(graphics_fact(GL_SHADING_LANGUAGE_VERSION), ' ').back()};
}

}  // namespace Zandory
