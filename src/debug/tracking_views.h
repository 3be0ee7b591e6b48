#pragma once

#include <string>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/ui/controls.h"
#include "tracking/drivers.h"

// The screens of the tracking demos. Each sits on the object of the camera controller that it drives.
namespace Zandory {

class RenderToModel;

/// Its controls work once the tracker is ready.
class TrackingView : public Component {
 public:
  Ref<Button> Btn_Switch;
  /// Shown while no face is tracked.
  Ref<Object> Image_FaceDetect;

 protected:
  void start() override;
  /// Also lets Escape quit.
  void update() override;

  virtual void switch_camera() = 0;
  virtual void connect_controls() {}
};

/// Over a `RenderToModel`.
class UIManagerForDataOut final : public TrackingView {
 public:
  /// Whether the face's position is followed.
  Ref<Toggle> enableTrack;
  /// Each shows the object of its entry in `stcs`.
  std::vector<Ref<Toggle>> togglefaces;
  std::vector<Ref<StdController>> stcs;

 private:
  void awake() override;
  void start() override;
  void switch_camera() override;
  void connect_controls() override;
  void follow_position(bool on);

  Ref<RenderToModel> rtm;
};

/// Over a `RenderToModel`, for several faces.
class UIManagerForDataOut_Multiple final : public TrackingView {
 public:
  /// Their objects are hidden.
  std::vector<Ref<StdController>> stcs;
  std::string text;

 private:
  void start() override;
  void update() override { line_->text = text; }
  void switch_camera() override;

  Ref<Label> line_;
};

/// Over a `RenderSimple`.
class UIManagerSimple final : public TrackingView {
  void switch_camera() override;
};

/// Marks landmarks with small green squares.
class TDrawPoint final : public Drawable {
 public:
  /// Draws 75 points over this frame. They are x, y pairs in a picture of 1280 by 960, which is mirrored onto the
  /// whole screen.
  void rendmark(std::span<const float> Recognized);

 private:
  void start() override;
  void submit(const View& view, std::vector<Draw>& draws) override;

  std::shared_ptr<Material> markmat;
  std::vector<FlatVertex> squares_;
};

}  // namespace Zandory
