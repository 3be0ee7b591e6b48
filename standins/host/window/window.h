#pragma once

#include <functional>

#include "phone/phone.h"

struct SDL_Window;
union SDL_Event;

namespace Zandory::Host {

/// The phone's screen beside a panel. Its GL context is current for as long as it lives.
class Window {
 public:
  /// For a phone screen of that size. Throws when there can be no window.
  Window(int screen_width, int screen_height);
  Window(const Window&) = delete;
  ~Window();

  /// Drives the phone in real time, with the mouse and keyboard, until the user closes the window.
  void run(Phone& phone);

  /// Only shows the phone's screen, for when a script drives it.
  void mirror(const Phone& phone);

 private:
  /// False once the window is to close. Without a phone, input goes to the panel alone.
  bool take_events(const Phone* phone);
  void pass_on(const SDL_Event& event, const Phone& phone);
  void touch(const Phone& phone, int x, int y, bool down) const;
  void show(const Phone& phone, const std::function<void()>& draw_panel);
  /// Window pixels for each of the phone's.
  float zoom(const Phone& phone) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  /// How many fingers the mouse is holding down.
  int fingers_ = 0;
};

}  // namespace Zandory::Host
