#include "platform/core/global.h"

#include <vector>

namespace Zandory {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void detail::at_stop(void (*release)()) { releases.push_back(release); }

void release_globals() {
  // A destructor may use a global that has gone already; that makes it anew, and it is released next.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace Zandory
