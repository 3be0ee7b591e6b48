/*
 * Moves the playing clip on by a frame: `advance` works out the new time and the events passed,
 * writes the sampled pose to the objects, and only then raises the events. `play` makes one empty
 * binding per track, which `set_pose` fills once it finds the target. The states are held by
 * pointer, so `playing_` stays valid while clips are added.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

namespace Zandory {
namespace {

/// Forgives the rounding of a sum of frame times.
constexpr float slack = 1e-4f;

/// The events from `from` up to `to`, and those at `to` if it is the clip's end.
void collect_events(const Clip& clip, float from, float to, std::vector<ClipEvent>& reached) {
  for (const ClipEvent& event : clip.events) {
    // An event on the border of two frames belongs to the later one, so it is raised once. At the
    // clip's end no such frame follows, so the upper bound falls away.
    if (event.time >= from && (event.time < to || to >= clip.length)) reached.push_back(event);
  }
}

}  // namespace

ClipState& Animation::add(std::shared_ptr<Clip> added) {
  remove_clip(added->name);
  // Read before the move below, which leaves `added` empty.
  const Wrap wrap = added->wrap;
  return *states_.emplace_back(std::make_unique<ClipState>(ClipState{.clip = std::move(added), .wrap = wrap}));
}

void Animation::remove_clip(std::string_view name) {
  const ClipState* removed = state(name);
  if (!removed) return;
  // With nothing playing, `stop` still counts a change, so a handler that removes a clip which has
  // just ended also drops the rest of its events.
  if (!playing_ || removed == playing_) stop();
  std::erase_if(states_, [=](const auto& other) { return other.get() == removed; });
}

ClipState* Animation::state(std::string_view name) {
  const auto found = std::ranges::find_if(states_, [&](const auto& state) { return state->clip->name == name; });
  return found == states_.end() ? nullptr : found->get();
}

std::vector<std::shared_ptr<Clip>> Animation::clips() const {
  std::vector<std::shared_ptr<Clip>> all;
  for (const auto& state : states_) all.push_back(state->clip);
  return all;
}

void Animation::play() {
  if (!clip) return;
  if (!current_state()) add(clip);
  play(clip->name);
}

bool Animation::play(std::string_view name) {
  ClipState* wanted = state(name);
  if (!wanted) return false;
  if (wanted == playing_) return true;
  stop();
  if (wanted->wrap == Wrap::once && wanted->time >= wanted->clip->length) wanted->time = 0;
  playing_ = wanted;
  bindings_.assign(wanted->clip->tracks.size(), {});
  return true;
}

void Animation::stop() {
  if (playing_) playing_->time = 0;
  playing_ = nullptr;
  ++changes_;
}

void Animation::advance(float seconds) {
  if (!playing_) return;
  ClipState& state = *playing_;
  const Clip& source = *state.clip;
  const float step = seconds * state.speed;
  const float from = state.time;
  const float to = from + step;
  const bool at_end = step > 0 && to + slack >= source.length;

  std::vector<ClipEvent> reached;
  if (step > 0) collect_events(source, from, at_end ? source.length : to, reached);
  if (state.wrap == Wrap::loop && source.length > 0) {
    // Taking at least the length sends a time within the slack to 0, rather than leaving it just
    // short of the end. Backwards, -0.25 in a clip of 1 second becomes 0.75.
    state.time = at_end ? std::fmod(std::max(to, source.length), source.length)
                        : to - source.length * std::min(0.0f, std::floor(to / source.length));
    if (at_end) collect_events(source, 0, state.time, reached);
  } else {
    state.time = at_end ? source.length : std::max(to, 0.0f);
    // Not `stop`: the time stays at the end, where `play` looks for it, and the last events are
    // still raised.
    if (at_end) playing_ = nullptr;
  }
  set_pose(source, state.time);

  const unsigned changes = changes_;
  for (const ClipEvent& event : reached) {
    if (changes == changes_) event_reached.raise(event);
  }
}

void Animation::on_enable() {
  if (autoplay && !playing()) play();
}

void Animation::set_pose(const Clip& source, float time) {
  for (std::size_t i = 0; i < source.tracks.size(); ++i) {
    const Track& track = source.tracks[i];
    Binding& binding = bindings_[i];
    if (!binding.object) binding = {object().descendant(track.target, Search::active)};
    if (!binding.object) continue;

    sampled_.resize(track.width());
    track.sample(time, sampled_);
    const float* v = sampled_.data();
    Transform& moved = binding.object->transform;
    switch (track.property) {
      case Track::Property::position: moved.local_position = {v[0], v[1], v[2]}; break;
      // The constructor takes w first. Cubic samples are blended number by number, so their length
      // need not be 1.
      case Track::Property::rotation: moved.local_rotation = glm::normalize(Quat(v[3], v[0], v[1], v[2])); break;
      case Track::Property::scale: moved.local_scale = {v[0], v[1], v[2]}; break;
      case Track::Property::weights: set_weights(track, binding, sampled_); break;
    }
  }
}

void Animation::set_weights(const Track& track, Binding& binding, std::span<const float> weights) {
  if (!binding.renderer) binding.renderer = binding.object->get<SkinnedRenderer>();
  if (!binding.renderer || !binding.renderer->mesh()) return;
  // Shape indexes belong to one mesh, so another mesh needs a new lookup. A name it lacks keeps
  // its place as -1, in step with the weights.
  if (binding.mesh != binding.renderer->mesh()) {
    binding.mesh = binding.renderer->mesh();
    binding.shapes.clear();
    for (const std::string& shape : track.shapes)
      binding.shapes.push_back(binding.mesh->find_shape(shape).value_or(-1));
  }
  for (std::size_t i = 0; i < weights.size(); ++i) binding.renderer->set_weight(binding.shapes[i], weights[i]);
}

}  // namespace Zandory
