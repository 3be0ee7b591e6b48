/*
 * Turns the panel's buttons into messages to the phone and shows what the engine's calls bring
 * back. A click on the record button does not touch `recording_`: that changes only in `hear`, so
 * the button's caption and the operation it sends both follow what the engine has called so far.
 * The text that ends a recording stays on the panel until the next one replaces it.
 */
#include <nlohmann/json.hpp>

#include "controls/scene_entries.h"
#include "controls/widgets.h"

namespace Zandory::Host {
namespace {

class ArControls final : public Controls {
 public:
  using Controls::Controls;

  void draw() override {
    if (ImGui::Button("Dance mode")) phone.send("ScenarioPlayer", "UseARDanceNow");
    ImGui::SameLine();
    if (ImGui::Button("Face mode")) phone.send("ScenarioPlayer", "UseFaceARNow");
    answer_checkbox("No watermark", phone.bridge, "_getBWaterMarkTurnOffNow", 0, 1);
    if (ImGui::Button("Screenshot")) {
      const nlohmann::json request = {{"path", phone.options.data / "user/screenshot.png"}};
      phone.send("PhotoTaker", "TakeScreenshot", request.dump());
    }
    ImGui::SameLine();
    // A second click before the engine's call has been heard sends the same operation again, as
    // `recording_` has not changed yet.
    if (ImGui::Button(recording_ ? "Stop" : "Record")) {
      phone.send("ARReplayCam", recording_ ? "StopRecording" : "StartRecording");
    }
    if (!video_.empty()) ImGui::TextWrapped("%s", video_.c_str());
    screenshot_.draw();
  }

  void hear(const Call& call) override {
    if (call.function == "_orvelTakePhotePath") screenshot_.load(call.text(0));
    if (call.function == "_orvelReloadData") recording_ = true;
    if (call.function == "_switchFlashLights") {
      recording_ = false;
      video_ = call.text(0);
    }
  }

 private:
  bool recording_ = false;
  std::string video_;
  Preview screenshot_;
};

}  // namespace

std::unique_ptr<Controls> ar_controls(Phone& phone, std::string scene) {
  return std::make_unique<ArControls>(phone, std::move(scene));
}

}  // namespace Zandory::Host
