#pragma once

#include <string>

namespace Zandory {

/// What the machine says of itself. What it does not tell is empty or 0.
struct Hardware {
  std::string operating_system;
  std::string name;
  std::string processor;
  int processor_mhz = 0;
  int processor_count = 0;
  int memory_mb = 0;

  // These need a GL context, and GL ES has no way to ask for the memory.
  std::string graphics_vendor;
  std::string graphics_device;
  int graphics_memory_mb = 0;
  std::string graphics_interface;
  std::string shader_level;
};

Hardware describe_hardware();

}  // namespace Zandory
