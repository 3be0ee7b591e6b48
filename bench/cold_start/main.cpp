// Prints the milliseconds that a new process takes to make its GL context, and then to start the engine up to "Home".
#include <GLES3/gl3.h>

#include <chrono>
#include <iostream>
#include <string_view>
#include <utility>

#include "phone/phone.h"

int main(int count, char** arguments) {
  using namespace Zandory::Host;
  // With no argument, arguments[1] is null, which a string_view cannot be built from, so an empty
  // string stands in and the count check below refuses the call.
  const std::string_view first = count > 1 ? arguments[1] : "";
  if (count == 2 && (first == "--help" || first == "-h")) {
    std::cout << "usage: cold-start DATA_DIR\nPrints the milliseconds that this process takes to make its GL context, "
                 "and then to start the engine up to \"Home\" with DATA_DIR as its folder. zandory-bench runs it.\n";
    return 0;
  }
  if (count != 2 || first.starts_with('-')) {
    std::cerr << "cold-start: expected one folder for the engine's files (--help gives the usage)\n";
    return 2;
  }
  // Each call returns the milliseconds since the previous one, or since this line for the first,
  // and starts the next lap.
  auto stopwatch = [last = std::chrono::steady_clock::now()]() mutable {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
  };
  const HeadlessContext context;
  std::cout << stopwatch() << ' ';

  Phone phone({.data = arguments[1]});
  // The result is dropped: this call only starts a new lap, so that making the Phone counts in
  // neither figure.
  stopwatch();
  phone.start();
  // Waits until GL has carried out its queued commands, so that their cost falls within the second
  // figure.
  glFinish();
  std::cout << stopwatch() << '\n';
}
