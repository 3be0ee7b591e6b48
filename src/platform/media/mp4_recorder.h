#pragma once

#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/media/audio_source.h"
#include "platform/media/mp4_writer.h"
#include "platform/render/camera.h"

// A recording is three components: `object().add<Mp4Recorder>(path, format, {this, done})`, then a `CameraInput` and
// perhaps an `AudioInput` for it. Remove the inputs, and call `finish`.
namespace Zandory {

/// Engine time since it was made.
class RecordingClock {
 public:
  double time() const { return engine_clock().time() - zero_; }

 private:
  double zero_ = engine_clock().time();
};

/// One recording, encoded on a thread of its own. Its queue is short: a caller that outruns the encoder waits, so
/// nothing is dropped. If it is destroyed first, with its object or the engine, it finishes and completes there and
/// then, while the other components of its object can still be reached.
class Mp4Recorder final : public Component {
 public:
  /// `completion` is called once, on the main thread, with `path`, or with "" when the file could not be written, of
  /// which nothing is left then. The recorder then removes itself. The folder must exist.
  Mp4Recorder(std::string path, VideoFormat format, Callback<const std::string&> completion);
  ~Mp4Recorder() override;

  const VideoFormat format;
  /// Stamps the pictures and the sound; it starts with the recorder.
  const RecordingClock clock;

  /// A picture of `format.even_size()`, shown from now on.
  void add_picture(Image picture);
  /// Samples in `format.sound` that end now.
  void add_sound(std::span<const float> samples);

  /// Ends the video now, and takes nothing more. The completion follows in a later frame.
  void finish();
  bool finishing() const { return finishing_; }

 private:
  class Worker;

  void update() override;
  void on_destroy() override;

  std::string path_;
  Callback<const std::string&> completion_;
  std::unique_ptr<Worker> worker_;
  bool finishing_ = false;
};

/// Whenever a video frame is due, draws those of its cameras that are active, in their order, and records the picture.
class CameraInput final : public Component {
 public:
  CameraInput(Ref<Mp4Recorder> recorder, std::vector<Ref<Camera>> cameras)
      : recorder_(std::move(recorder)), cameras_(std::move(cameras)) {}

 private:
  void awake() override { run(film()); }
  Routine film();
  Image draw(RenderTarget& target) const;

  Ref<Mp4Recorder> recorder_;
  std::vector<Ref<Camera>> cameras_;
};

/// Records what a source plays, even while it is muted. The recorder's sound must be in `output_format`.
class AudioInput final : public Component {
 public:
  AudioInput(Ref<Mp4Recorder> recorder, AudioSource& source);
};

}  // namespace Zandory
