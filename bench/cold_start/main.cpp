// Prints the milliseconds that a new process takes to make its GL context, and then to start the engine up to "Home".
#include <GLES3/gl3.h>

#include <chrono>
#include <iostream>
#include <utility>

#include "phone/phone.h"

int main(int, char** arguments) {
  using namespace Zandory::Host;
  auto stopwatch = [last = std::chrono::steady_clock::now()]() mutable {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
  };
  const HeadlessContext context;
  std::cout << stopwatch() << ' ';

  Phone phone({.data = arguments[1]});
  stopwatch();
  phone.start();
  glFinish();
  std::cout << stopwatch() << '\n';
}
