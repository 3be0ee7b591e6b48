#pragma once

#include <string>

#include "assets/asset_type.h"
#include "framework/singleton.h"
#include "platform/render/camera.h"

namespace Zandory {
namespace UI {

/// Tunes an AR scene from text inputs. A text that is no number throws and changes nothing.
class UIDebug final : public Component {
 public:
  /// The camera's background.
  Ref<Object> bg;
  Ref<Camera> arCamera;

  void OnUpdateCameraFar(const std::string& text) { arCamera->far_clip = number(text); }
  void OnUpdateCameraNear(const std::string& text) { arCamera->near_clip = number(text); }
  void OnUpdateBGOffset(const std::string& text) { bg->transform.local_position = {0, 0, number(text)}; }
  void OnUpdateBGScaleX(const std::string& text) { bg->transform.local_scale.x = number(text); }
  void OnUpdateBGScaleY(const std::string& text) { bg->transform.local_scale.y = number(text); }
  void OnUpdateBGScaleZ(const std::string& text) { bg->transform.local_scale.z = number(text); }

 private:
  void start() override;

  static float number(const std::string& text);
};

namespace Setup {

/// Takes the user's avatar through the editor's two pages, without the rest of the editor.
class FeatureItemDebugger final : public Component {
 public:
  Sex sex = Sex::female;
  Ref<Object> featureSelection, clothesSelection;
  /// Where the avatar stands on each page.
  Ref<Object> featureSelectionAnchor, clothesSelectionAnchor;

  void OnBack();
  /// On the second page it saves the profile and asks the host to go back.
  void OnOK();

 private:
  void start() override;

  void show_page(bool clothes);
};

}  // namespace Setup
}  // namespace UI

// Places for a developer's experiments.
class Test final : public Component {};
class Unzip final : public Component {};
class DrawNormals final : public Component {};

namespace CommonUtils {
class Logger final : public QFrame::MonoSingleton<Logger> {};
}  // namespace CommonUtils

}  // namespace Zandory
