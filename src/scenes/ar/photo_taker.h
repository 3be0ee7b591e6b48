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

  Routine capture(std::string path, int height) const;

  std::string filePathName;
};

}  // namespace Zandory::UI::AR
