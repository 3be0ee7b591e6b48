#pragma once

#include "platform/core/object.h"

namespace Zandory::UI::AR {

struct PhotoTakerParam {
  /// How far to lift the watermark; 0 or less derives it from the canvas.
  int height = 0;
  /// Empty for the last one.
  std::string path;

  static void fields(auto& self, auto&& field) {
    field("height", self.height);
    field("path", self.path);
  }
};

/// Writes the whole screen as a PNG, with the watermark unless the host has turned it off.
class PhotoTaker final : public Component {
 public:
  Ref<Object> watermark;

  /// Host message, with a `PhotoTakerParam`. Answered with the file's path, or with "" on any failure.
  void TakeScreenshot(const std::string& jsonStr);

 private:
  void awake() override;

  Routine capture(std::string path, int height);

  std::string filePathName;
  /// The captures that show the watermark and have not yet read the screen.
  int marking_ = 0;
  /// Where the watermark stood before they lifted it.
  float lifted_from_ = 0;
};

}  // namespace Zandory::UI::AR
