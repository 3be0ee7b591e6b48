/*
 * Encodes a recording on a worker thread while the inputs supply pictures and sound from the
 * engine's side. Each addition becomes a job in a bounded queue, stamped before it is queued.
 * `finish` queues the last job and closes the queue; `update` then watches for the thread's end
 * and removes the component, and `on_destroy` reports the outcome.
 */
#include "platform/media/mp4_recorder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "platform/render/gl.h"

namespace Zandory {

/// Runs jobs on a writer of its own, in their order. After a failure it takes them and does nothing.
class Mp4Recorder::Worker {
 public:
  using Job = std::function<void(Mp4Writer&)>;

  // `std::async` keeps copies of the path and the format for the thread, so `work` does not depend
  // on the caller's.
  Worker(const std::string& path, const VideoFormat& format)
      : outcome_(std::async(std::launch::async, &Worker::work, this, path, format)) {}

  ~Worker() { close(); }

  /// Waits while the queue is full.
  void post(Job job) {
    std::unique_lock lock(mutex_);
    // Closing also ends this wait, so a caller held up by a full queue is released when the writer
    // fails. Its job is then dropped.
    changed_.wait(lock, [&] { return jobs_.size() < capacity || closed_; });
    if (!closed_) jobs_.push_back(std::move(job));
    changed_.notify_all();
  }

  /// The thread ends when it has done the jobs that it has.
  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

  bool ended_within(std::chrono::milliseconds patience) const {
    return outcome_.wait_for(patience) == std::future_status::ready;
  }

  /// Waits for the end, and throws what went wrong.
  void join() { outcome_.get(); }

 private:
  /// About half a second of pictures and sound.
  static constexpr std::size_t capacity = 40;

  void work(const std::string& path, const VideoFormat& format) {
    try {
      Mp4Writer writer(path, format);
      while (const Job job = next()) job(writer);
    } catch (...) {
      // Nobody will take jobs any more, so the queue closes before the exception goes into the
      // future, for `join` to throw.
      close();
      throw;
    }
  }

  Job next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !jobs_.empty() || closed_; });
    // Reached only when the queue is closed and drained. The empty job ends the loop in `work`.
    if (jobs_.empty()) return nullptr;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    changed_.notify_all();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool closed_ = false;
  std::future<void> outcome_;  // Last, so that the thread starts after the others and is joined before they go.
};

Mp4Recorder::Mp4Recorder(std::string path, VideoFormat format, Callback<const std::string&> completion)
    : format(format),
      path_(std::move(path)),
      completion_(std::move(completion)),
      worker_(std::make_unique<Worker>(path_, format)) {}

// Defined here because `Worker` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Mp4Recorder::~Mp4Recorder() = default;

void Mp4Recorder::add_picture(Image picture) {
  // The time is taken now and not when the job runs, which may be many pictures later.
  worker_->post([picture = std::move(picture), now = clock.time()](Mp4Writer& to) { to.add_picture(picture, now); });
}

void Mp4Recorder::add_sound(std::span<const float> samples) {
  // Also keeps the division below from dividing by zero.
  if (format.sound.channels == 0) return;
  // The samples end now, so they began earlier by their length: 1600 stereo samples at 48000 Hz
  // are 800 moments, or about 17 ms.
  const double from = clock.time() - static_cast<double>(samples.size()) / format.sound.channels / format.sound.rate;
  // The span only borrows the samples, so the job takes a copy.
  worker_->post([own = std::vector(samples.begin(), samples.end()), from](Mp4Writer& to) { to.add_sound(own, from); });
}

void Mp4Recorder::finish() {
  finishing_ = true;
  worker_->post([now = clock.time()](Mp4Writer& writer) { writer.finish(now); });
  worker_->close();
}

void Mp4Recorder::update() {
  // No patience at all makes this a poll that does not hold up the frame.
  if (finishing_ && worker_->ended_within({})) remove();
}

void Mp4Recorder::on_destroy() {
  // Ends the video if the recorder is destroyed early. After an earlier `finish` the queue is
  // closed, and this second job is dropped.
  finish();
  try {
    // Blocks until the remaining jobs are done, so the completion comes after the writer is gone.
    worker_->join();
  } catch (const std::exception& failure) {
    log_fault("The video {} could not be written: {}", path_, failure.what());
    path_.clear();
  }
  completion_(path_);
}

Routine CameraInput::film() {
  if (!recorder_ || !graphics_available()) co_return;
  RenderTarget target(recorder_->format.even_size());
  for (std::int64_t filmed = -1;;) {
    co_await end_of_frame();
    // Checked again after each wait, since the recorder may have gone or begun finishing
    // meanwhile.
    if (!recorder_ || recorder_->finishing()) co_return;
    const std::int64_t due = frame_at(recorder_->clock.time(), recorder_->format.frame_rate);
    // Draws once for each new frame number. If a slow frame skips several numbers, one picture is
    // added for them all.
    if (std::exchange(filmed, due) != due) recorder_->add_picture(draw(target));
  }
}

Image CameraInput::draw(RenderTarget& target) const {
  std::vector<Ref<Camera>> cameras = cameras_;
  // Works on a copy, so a camera that is inactive now can appear in later pictures.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->active(); });
  // Stable, so cameras of equal order keep their place in the list.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });

  const KeepFramebuffer keep;
  target.begin(target.whole());
  target.clear(black);
  for (const Ref<Camera>& camera : cameras) camera->render_into(target);
  return target.read();
}

AudioInput::AudioInput(Ref<Mp4Recorder> recorder, AudioSource& source) {
  source.played.connect(this, [recorder = std::move(recorder)](std::span<const float> samples) {
    // The recorder removes itself when done, while the source may play on.
    if (recorder) recorder->add_sound(samples);
  });
}

}  // namespace Zandory
