/*
 * Decodes a source with FFmpeg and draws its current frame upright. `Stream` holds the open input
 * and decoder; for a file it keeps one frame decoded ahead, whose time tells how long the current
 * one lasts. `advance` moves from frame to frame and reopens the file at its end, while `draw`
 * scales the current frame, then turns it and centres it on black. Failures to open or go on are
 * thrown with the path.
 */
#include "platform/device/video_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern "C" {
#include <libavdevice/version.h>
}

#include "platform/core/native_library.h"
#include "platform/device/ffmpeg.h"

namespace Zandory {
namespace {

constexpr std::uint32_t opaque_black = 0xFF000000;

using FFmpeg::Frame;

/// The device library brings a hundred others along, so it is loaded only for a capture device.
const AVInputFormat* capture_format() {
  // The library's name carries the major version of the headers compiled against, so that the two
  // match.
  NativeLibrary("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR)).find<void()>("avdevice_register_all")();
  return av_find_input_format("video4linux2");
}

}  // namespace

class VideoReader::Stream {
 public:
  // `live` is declared before `path_`, so it is set from `path` before that is moved away. A
  // picture has no second frame: nothing is scheduled, and `advance` never finds one due.
  explicit Stream(std::string path) : live(std::filesystem::is_character_file(path)), path_(std::move(path)) {
    FFmpeg::silence();
    open();
    if (!decode(*current)) fail(AVERROR_INVALIDDATA);
    if (!live && decode(*next_)) schedule_next(0);
  }

  bool advance(double seconds) {
    if (live) {
      if (!decode(*current)) fail(AVERROR_EOF);
      return true;
    }
    // The margin absorbs rounding between the caller's clock and the stream's times: a frame due
    // at 0.0333 is already shown at 0.0320.
    const auto is_due = [&] { return next_time_ <= seconds + shortest_interval; };
    const bool changes = is_due();
    // Passes over frames whose time has gone by. In a stream of 30 a second, going from 0 to 0.1
    // takes three steps and leaves the next frame due at 0.1333. The loop ends because `interval_`
    // is never below `shortest_interval`.
    while (is_due()) {
      std::swap(current, next_);
      if (!decode(*next_)) {
        // The last frame has just become current; the first one, read again, follows it.
        open();
        if (!decode(*next_)) fail(AVERROR_EOF);
      }
      schedule_next(next_time_);
    }
    return changes;
  }

  const bool live;
  Frame current{av_frame_alloc()};
  FFmpeg::Scaler scaler;

 private:
  static constexpr double shortest_interval = 0.002;

  [[noreturn]] void fail(int error) const {
    throw std::runtime_error(fmt::format("cannot read {}: {}", path_, FFmpeg::describe(error)));
  }

  int check(int result) const {
    if (result < 0) fail(result);
    return result;
  }

  /// From the beginning: not every format can seek.
  void open() {
    AVDictionary* options = nullptr;
    if (live) av_dict_set(&options, "video_size", "1280x720", 0);  // The driver takes the nearest that it has.
    AVFormatContext* input = nullptr;
    // The prefix keeps a file name with a colon in it from being taken for a protocol.
    const std::string url = live ? path_ : "file:" + path_;
    const int opened = avformat_open_input(&input, url.c_str(), live ? capture_format() : nullptr, &options);
    // Freed before the check, which may throw. On failure `avformat_open_input` has already freed
    // the input.
    av_dict_free(&options);
    check(opened);
    input_.reset(input);

    const AVCodec* codec = nullptr;
    // Probing reads ahead in the stream, so it is done only when the header does not settle which
    // streams there are.
    if (input->nb_streams == 0 || input->ctx_flags & AVFMTCTX_NOHEADER)
      check(avformat_find_stream_info(input, nullptr));
    index_ = check(av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0));
    decoder_.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(decoder_.get(), input->streams[index_]->codecpar));
    check(avcodec_open2(decoder_.get(), codec, nullptr));
  }

  /// False at the end of the stream. Damaged frames are passed over.
  bool decode(AVFrame& frame) {
    for (;;) {
      const int received = avcodec_receive_frame(decoder_.get(), &frame);
      if (received >= 0) return true;
      if (received == AVERROR_EOF) return false;
      // At the end of the input, a null packet makes the decoder give out the frames it still
      // holds; `decode` returns them one by one before it reports the end.
      if (av_read_frame(input_.get(), packet_.get()) < 0) {
        if (avcodec_send_packet(decoder_.get(), nullptr) < 0) return false;
        continue;
      }
      // The result is ignored, so a damaged packet costs only its own frames.
      if (packet_->stream_index == index_) avcodec_send_packet(decoder_.get(), packet_.get());
      av_packet_unref(packet_.get());
    }
  }

  /// The stream's own times start again with each loop, and may be missing; the last interval then holds.
  void schedule_next(double now) {
    const double step = seconds_of(*next_) - seconds_of(*current);
    // After a loop the step is negative, say 0 - 9.9667, and the interval before it stays in
    // force.
    if (step >= shortest_interval) interval_ = step;
    next_time_ = now + interval_;
  }

  double seconds_of(const AVFrame& frame) const {
    const std::int64_t time = frame.best_effort_timestamp;
    return time == AV_NOPTS_VALUE ? 0 : static_cast<double>(time) * av_q2d(input_->streams[index_]->time_base);
  }

  std::string path_;
  std::unique_ptr<AVFormatContext, FFmpeg::Release<avformat_close_input>> input_;
  FFmpeg::Codec decoder_;
  FFmpeg::Packet packet_{av_packet_alloc()};
  Frame next_{av_frame_alloc()};
  int index_ = 0;
  double next_time_ = std::numeric_limits<double>::infinity();  // For a picture it stays so.
  double interval_ = 1.0 / 30;
};

VideoReader::VideoReader(const std::string& path) : stream_(std::make_unique<Stream>(path)) {}
// Defined here because `Stream` must be complete where it is destroyed.
VideoReader::~VideoReader() = default;

bool VideoReader::live() const { return stream_->live; }
bool VideoReader::advance(double seconds) { return stream_->advance(seconds); }

Size VideoReader::size() const { return orientation().upright({stream_->current->width, stream_->current->height}); }

Orientation VideoReader::orientation() const {
  // The JPEG decoder hands on the picture's EXIF data.
  const AVDictionaryEntry* tag = av_dict_get(stream_->current->metadata, "Orientation", nullptr, 0);
  const long value = tag ? std::strtol(tag->value, nullptr, 10) : 1;  // It comes padded with blanks.
  return {value >= 1 && value <= 8 ? static_cast<int>(value) : 1};
}

void VideoReader::draw(Size size, std::vector<std::uint32_t>& pixels) {
  const AVFrame& frame = *stream_->current;
  const Orientation orientation = this->orientation();
  const Size upright = orientation.upright({frame.width, frame.height});
  // The smaller ratio lets the whole picture fit. A 1920x1080 frame in 720x1280 is scaled by 0.375
  // to 720x405, with 437 black rows above it. The clamp keeps at least one pixel of a very narrow
  // picture.
  const double scale = std::min(double(size.width) / upright.width, double(size.height) / upright.height);
  const Size shown{std::clamp<int>(std::lround(upright.width * scale), 1, size.width),
                   std::clamp<int>(std::lround(upright.height * scale), 1, size.height)};
  const auto [width, height] = orientation.upright(shown);  // As the frame is stored.

  auto& scaler = stream_->scaler;
  // `sws_getCachedContext` either returns the context it is given or frees it, so ownership has to
  // be released to it first.
  scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height, AVPixelFormat(frame.format), width,
                                    height, AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr));
  if (!scaler) throw std::runtime_error("cannot convert the camera's pixels");

  // The scaler wants aligned rows, and may write a little past their end.
  const Frame fitted(av_frame_alloc());
  // `fitted` comes in without buffers, and the scaler allocates them.
  if (sws_scale_frame(scaler.get(), fitted.get(), &frame) < 0)
    throw std::runtime_error("cannot scale the camera's frame");

  pixels.assign(size_t(size.width) * size.height, opaque_black);
  const int left = (size.width - shown.width) / 2, top = (size.height - shown.height) / 2;
  // The row step is that of the whole target, so the margins keep the black laid down before.
  orientation.copy_upright(fitted->data[0], fitted->linesize[0], {width, height},
                           reinterpret_cast<std::uint8_t*>(&pixels[size_t(top) * size.width + left]),
                           std::ptrdiff_t{4} * size.width);
}

}  // namespace Zandory
