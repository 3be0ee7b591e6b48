#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <vector>

#include "phone/phone.h"

namespace Zandory::Host {

/// A script line that cannot be understood.
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WaitRanOut : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What to do with a phone, one JSON array a line; docs/host.md lists the lines.
class Script {
 public:
  /// Reads all of it first, so that a mistake in the last line is found before the first is run. Throws `BadScript`.
  explicit Script(std::istream& lines);

  /// Throws `WaitRanOut`.
  void run(Phone& phone) const;

  using Step = std::function<void(Phone&)>;

 private:
  std::vector<Step> steps_;
};

/// Such as `{"frame": 12, "call": "_loadSceneComplete", "args": ["Home"]}`.
std::string json_line(const Call& call);

}  // namespace Zandory::Host
