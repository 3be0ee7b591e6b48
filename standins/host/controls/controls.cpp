/*
 * Runs scenes without a user: `take_tour` opens each in turn, and `expect` holds it until the
 * engine makes the awaited call. Meanwhile `hear` gets the calls, so that controls keep their
 * state as they would in the window.
 */
#include "controls/controls.h"

#include <algorithm>
#include <iostream>

namespace Zandory::Host {

void Controls::show_off() {
  expect("_orvelShowCurrentSceneSuccess");
  phone.frames(30);
}

Call Controls::expect(const std::string& function) {
  phone.after_frame = [this](const std::vector<Call>& calls) {
    for (const Call& call : calls) hear(call);
  };
  const std::optional<Call> call = phone.wait(function, 30);
  // The hook holds `this`, so it is cleared before the throw too: the tour destroys these controls
  // and goes on with the next scene.
  phone.after_frame = nullptr;
  if (!call) throw std::runtime_error("the engine never called " + function);
  return *call;
}

bool take_tour(Phone& phone, const std::filesystem::path& folder) {
  bool complete = true;
  for (const SceneEntry& entry : scene_entries()) {
    std::string name = entry.name;
    std::ranges::transform(name, name.begin(), [](char c) { return c == ' ' ? '_' : std::tolower(c); });
    const std::filesystem::path picture = folder / (name + ".png");
    try {
      const std::unique_ptr<Controls> controls = entry.make(phone, entry.name);
      controls->open();
      controls->show_off();
      phone.screen.save(picture);
      std::cout << picture.string() << std::endl;
    } catch (const std::exception& error) {
      std::cerr << entry.name << ": " << error.what() << '\n';
      complete = false;
    }
  }
  return complete;
}

}  // namespace Zandory::Host
