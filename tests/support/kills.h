#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace Zandory {

/// Runs `work` in a child process and kills it `span` after it has written a byte to `started`, or ten seconds after
/// it began. Says whether the kill is what ended the child. Nothing may be open in the parent that a child must not
/// share, such as a database.
inline bool kill_while(std::chrono::microseconds span, const std::function<void(int started)>& work) {
  std::array<int, 2> started{};
  if (pipe(started.data()) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    work(started[1]);
    _exit(1);
  }
  pollfd under_way{started[0], POLLIN};
  if (child > 0) {
    poll(&under_way, 1, 10'000);
    std::this_thread::sleep_for(span);
    kill(child, SIGKILL);
  }
  int status = 0;
  const bool killed = child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status);
  for (const int end : started) close(end);
  return killed;
}

}  // namespace Zandory
