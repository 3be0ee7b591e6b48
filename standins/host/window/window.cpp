/*
 * Shows the phone's screen beside the panel and turns mouse and keyboard into touches and keys.
 * `run` repeats one cycle: take events, run a frame, let the panel hear the calls, draw, then
 * sleep until the next frame is due. `mirror` draws a phone that a script is driving and passes it
 * no input. `zoom` ties drawing to input: the picture is scaled by it and clicks are divided by
 * it, so both must use the same value.
 */
#include "window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "window/panel.h"

namespace Zandory::Host {
namespace {

constexpr int panel_width = 400;
constexpr int usual_height = 880;
/// A longer gap, as after a stall, is not passed on: the scene would leap.
constexpr double longest_frame = 0.1;

}  // namespace

Window::Window(int screen_width, int screen_height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  // The attributes and hints must be set before the window is created, because SDL reads them
  // then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  // A screen of 720 by 1280 gives 880 * 720 / 1280 = 495, plus 400 for the panel. A very wide
  // screen is held to 1760 plus the panel.
  const int width = std::min(usual_height * screen_width / screen_height, 2 * usual_height) + panel_width;
  window_ = SDL_CreateWindow("Zandory", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, usual_height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) throw std::runtime_error(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, panel_width + 100, 200);

  ImGui::CreateContext();
  // Keeps ImGui from writing its settings file.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  ImGui_ImplOpenGL3_Init("#version 300 es");
}

Window::~Window() {
  // The renderer goes first, while the GL context that holds its objects still exists.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(Phone& phone) {
  using namespace std::chrono;
  Panel panel(phone);
  std::vector<Call> heard;
  // This only collects. `panel.hear` may itself send messages to the engine, so it waits until the
  // frame has returned.
  phone.after_frame = [&](const std::vector<Call>& calls) { heard.insert(heard.end(), calls.begin(), calls.end()); };

  for (auto previous = steady_clock::now(); take_events(&phone);) {
    const auto now = steady_clock::now();
    // The exchange yields the time of the previous round and stores the present one.
    const double seconds = duration<double>(now - std::exchange(previous, now)).count();
    const ZandoryWishes wishes = phone.frame(std::min(seconds, longest_frame));
    if (wishes.quit) break;
    for (const Call& call : std::exchange(heard, {})) panel.hear(call);
    show(phone, [&] { panel.draw(); });
    // Counted from the start of the round, so the work is part of the interval: at 60 frames a
    // second the next begins 16666 microseconds after `now`, or at once if that has passed.
    std::this_thread::sleep_until(now + microseconds(1'000'000 / (wishes.frame_rate > 0 ? wishes.frame_rate : 60)));
  }
  // The callback refers to the local `heard`, so it must not outlive this function.
  phone.after_frame = nullptr;
}

void Window::mirror(const Phone& phone) {
  // Without a phone the events reach ImGui alone.
  if (!take_events(nullptr)) throw std::runtime_error("the window was closed");
  show(phone, [&] { ImGui::Text("Running a script: frame %ld", phone.bridge.frame); });
}

bool Window::take_events(const Phone* phone) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (phone) pass_on(event, *phone);
  }
  return true;
}

void Window::pass_on(const SDL_Event& event, const Phone& phone) {
  const bool left_button = event.button.button == SDL_BUTTON_LEFT;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A press on the panel leaves `fingers_` at 0, so the movement and release that follow touch
      // nothing.
      if (!left_button || static_cast<float>(event.button.x) >= zoom(phone) * phone.screen.width) break;
      // Ctrl counts at the moment of the press; letting go of it during a drag does not lift the
      // second finger.
      fingers_ = SDL_GetModState() & KMOD_CTRL ? 2 : 1;
      touch(phone, event.button.x, event.button.y, true);
      break;
    case SDL_MOUSEMOTION: touch(phone, event.motion.x, event.motion.y, true); break;
    case SDL_MOUSEBUTTONUP:
      if (!left_button) break;
      // The lift must come before `fingers_` is cleared, or `touch` would send nothing.
      touch(phone, event.button.x, event.button.y, false);
      fingers_ = 0;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // While ImGui takes text, a press is reported as a key that is up; releases pass in either
      // case.
      zandory_key(event.key.keysym.sym, event.type == SDL_KEYDOWN && !ImGui::GetIO().WantTextInput);
      break;
    case SDL_WINDOWEVENT:
      // Only minimising counts as leaving the app: a click on another window should not pause the camera.
      if (event.window.event != SDL_WINDOWEVENT_MINIMIZED && event.window.event != SDL_WINDOWEVENT_RESTORED) break;
      zandory_device_state(ZANDORY_FOCUS, event.window.event == SDL_WINDOWEVENT_RESTORED);
      zandory_device_state(ZANDORY_PAUSED, event.window.event == SDL_WINDOWEVENT_MINIMIZED);
      break;
  }
}

void Window::touch(const Phone& phone, int x, int y, bool down) const {
  const auto width = static_cast<float>(phone.screen.width), height = static_cast<float>(phone.screen.height);
  // Window rows count from the top and the phone's from the bottom. At zoom 0.5 on 720 by 1280, a
  // click at (100, 40) becomes (200, 1200), and a second finger would be at (520, 80).
  const Point at{static_cast<float>(x) / zoom(phone), height - static_cast<float>(y) / zoom(phone)};
  if (fingers_ >= 1) zandory_touch(0, down, at.x, at.y);
  if (fingers_ == 2) zandory_touch(1, down, width - at.x, height - at.y);  // Opposite, through the centre.
}

void Window::show(const Phone& phone, const std::function<void()>& draw_panel) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const ImVec2 whole = ImGui::GetIO().DisplaySize;
  const ImVec2 screen(zoom(phone) * phone.screen.width, zoom(phone) * phone.screen.height);
  // The texture has its bottom row first, so the vertical coordinates are swapped to show it
  // upright.
  ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(std::uintptr_t{phone.screen.texture()}),
                                           {0, 0}, screen, {0, 1}, {1, 0});
  ImGui::SetNextWindowPos({screen.x, 0});
  ImGui::SetNextWindowSize({whole.x - screen.x, whole.y});
  ImGui::Begin("Host", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  draw_panel();
  ImGui::End();
  ImGui::Render();

  // `Phone::frame` binds the phone's own framebuffer, so the window's must be bound again. A
  // scissor left on would limit the clear to part of the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  SDL_GL_SwapWindow(window_);
}

float Window::zoom(const Phone& phone) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // The smaller ratio lets the whole screen fit. A window of 895 by 880 gives 495 / 720 and 880 /
  // 1280, both 0.6875. The lower limit of 1 keeps the width's ratio above zero, as `touch` divides
  // by the result.
  return std::min(static_cast<float>(std::max(width - panel_width, 1)) / static_cast<float>(phone.screen.width),
                  static_cast<float>(height) / static_cast<float>(phone.screen.height));
}

}  // namespace Zandory::Host
