#pragma once

#include <memory>
#include <span>
#include <string>

#include "phone/phone.h"

namespace Zandory::Host {

/// The app's side of one scene: how it opens it, the controls it shows beside it, and what it does with the answers.
class Controls {
 public:
  Controls(Phone& phone, std::string scene) : phone(phone), scene(std::move(scene)) {}
  virtual ~Controls() = default;

  /// Sets the answers that the scene needs, and asks for it.
  virtual void open() { phone.send("Home", "LoadScene", scene); }
  /// Dear ImGui widgets for the window's panel.
  virtual void draw() {}
  /// Told of each call of the engine, between frames.
  virtual void hear(const Call&) {}
  /// After `open`, brings the scene to a state worth a picture, on exact frames and without ImGui. Throws if it cannot.
  virtual void show_off();

 protected:
  /// Like `Phone::wait`, but lets `hear` see the calls meanwhile, and throws when it runs out.
  Call expect(const std::string& function);

  Phone& phone;
  const std::string scene;
};

struct SceneEntry {
  const char* name;
  std::unique_ptr<Controls> (*make)(Phone& phone, std::string scene);
};

/// Every scene that the host can open; the window starts with the first.
std::span<const SceneEntry> scene_entries();

/// Opens each scene in turn and writes its picture into `folder`. False if any of them failed.
bool take_tour(Phone& phone, const std::filesystem::path& folder);

}  // namespace Zandory::Host
