#pragma once

#include <memory>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/object.h"
#include "platform/render/skinned_renderer.h"

namespace Zandory {

/// How far one animation has come in one of its clips.
struct ClipState {
  std::shared_ptr<Clip> clip;
  float time = 0;
  float speed = 1;
  Wrap wrap = Wrap::once;
};

/// Plays one of its named clips at a time on its object and those below it, after the frame's updates and routines.
/// It pauses while it is not active.
class Animation final : public Component {
 public:
  /// What `play()` plays. Setting it does not add it.
  std::shared_ptr<Clip> clip;
  /// Plays `clip` whenever the component is enabled.
  bool autoplay = true;
  /// Raised for each event that playing forwards passes, once the frame's pose is set.
  Signal<const ClipEvent&> event_reached;

  /// Adds a clip at time 0, in place of any of the same name.
  ClipState& add(std::shared_ptr<Clip> added);
  /// Stops the clip of that name if it is playing.
  void remove_clip(std::string_view name);
  /// Null for an unknown name. Do not keep it across frames.
  ClipState* state(std::string_view name);
  /// That of `clip`, or null.
  ClipState* current_state() { return clip ? state(clip->name) : nullptr; }
  /// In the order they were added.
  std::vector<std::shared_ptr<Clip>> clips() const;

  /// Plays `clip`, adding it if need be.
  void play();
  /// Goes on from the state's time, or from 0 if the clip had run to its end. False for an unknown name.
  bool play(std::string_view name);
  /// Leaves the pose as it is and winds the clip back.
  void stop();
  bool playing() const { return playing_ != nullptr; }

  /// Called by the frame.
  void advance(float seconds);

 private:
  /// What one track moves. It is looked up again when the object goes or changes its mesh.
  struct Binding {
    Ref<Object> object;
    Ref<SkinnedRenderer> renderer;
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> shapes;
  };

  void on_enable() override;
  void set_pose(const Clip& source, float time);
  static void set_weights(const Track& track, Binding& binding, std::span<const float> weights);

  std::vector<std::unique_ptr<ClipState>> states_;
  ClipState* playing_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<float> sampled_;
  /// Counts every change of what is playing, so that events of a clip that has been replaced are dropped.
  unsigned changes_ = 0;
};

}  // namespace Zandory
