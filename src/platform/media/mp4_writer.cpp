/*
 * Turns RGBA pictures and float samples into H.264 and AAC packets and interleaves them in one
 * MP4. Each track keeps one encoder and one reusable frame, whose pts counts video frames or sound
 * samples. The order of construction matters: the draft opens the output, the tracks add their
 * streams to it, and only then is the header written. Finishing pads the tracks to the end time,
 * drains their encoders, writes the trailer and moves the draft to its final name.
 */
#include "platform/media/mp4_writer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/device/ffmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace Zandory {
namespace {

constexpr int sound_bits_per_channel = 64'000;

// FFmpeg reports failures as negative numbers; anything from 0 up passes through.
int check(int result) {
  if (result < 0) throw std::runtime_error(FFmpeg::describe(result));
  return result;
}

/// One stream of the file, with its encoder and the frame that is filled for it.
struct Stream {
  Stream(AVFormatContext& file, AVCodecID id) : file(file) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (!encoder) check(AVERROR_ENCODER_NOT_FOUND);
    codec.reset(avcodec_alloc_context3(encoder));
    // MP4 keeps the codec's parameters once in its header, so the encoder must hand them out when
    // it opens. The flag has no effect after that.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    frame->pts = 0;
  }

  /// Once `codec` and `frame` are described.
  void open() {
    check(avcodec_open2(codec.get(), nullptr, nullptr));
    // Known only once the encoder is open. For sound it sets how many samples the buffer holds; a
    // picture's buffer goes by width and height instead.
    frame->nb_samples = codec->frame_size;
    check(av_frame_get_buffer(frame.get(), 0));
    stream = avformat_new_stream(&file, nullptr);
    // Only a proposal: writing the header may choose another time base, which is why `encode`
    // rescales every packet.
    stream->time_base = codec->time_base;
    check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
  }

  /// Encodes `frame`, which lasts that many ticks.
  void write(int ticks) {
    encode(frame.get());
    // The frame keeps its content, so writing it again repeats the same picture one tick later.
    frame->pts += ticks;
  }

  /// Null brings out what the encoder has held back.
  void encode(const AVFrame* input) {
    // One frame may yield no packet or several. Taking them all until EAGAIN leaves the encoder
    // ready for the next frame; after null the loop ends at EOF instead.
    check(avcodec_send_frame(codec.get(), input));
    for (int result; (result = avcodec_receive_packet(codec.get(), packet.get())) != AVERROR(EAGAIN);) {
      if (result == AVERROR_EOF) return;
      check(result);
      packet->stream_index = stream->index;
      // Raised while still in encoder ticks, before the rescaling, so that a packet without a
      // duration counts as one tick.
      packet->duration = std::max<std::int64_t>(packet->duration, 1);
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      // Takes over the packet's data and leaves `packet` blank, ready for the next round.
      check(av_interleaved_write_frame(&file, packet.get()));
    }
  }

  AVFormatContext& file;
  AVStream* stream = nullptr;
  FFmpeg::Codec codec;
  FFmpeg::Frame frame{av_frame_alloc()};
  FFmpeg::Packet packet{av_packet_alloc()};
};

/// Has a frame at every tick, so that the rate is constant however unevenly the pictures come.
class VideoTrack : Stream {
 public:
  // The sides are cut to even ones before anything is allocated: 641 by 359 becomes 640 by 358.
  // Everything the encoder must know is set before `open`.
  VideoTrack(AVFormatContext& file, const VideoFormat& format)
      : Stream(file, AV_CODEC_ID_H264), size_(format.even_size()), rate_(format.frame_rate) {
    frame->width = codec->width = size_.width;
    frame->height = codec->height = size_.height;
    frame->format = codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, rate_};
    codec->framerate = {rate_, 1};
    codec->bit_rate = format.bit_rate;
    // Counted in frames: 2 seconds at 30 frames a second make 60.
    codec->gop_size = format.key_frame_interval * rate_;
    codec->thread_count = 1;  // The other cores are drawing.
    // The scaler's matrix, on sRGB pixels. Left unsaid, players guess by the size.
    codec->colorspace = AVCOL_SPC_SMPTE170M;
    codec->color_range = AVCOL_RANGE_MPEG;
    codec->color_primaries = AVCOL_PRI_BT709;
    codec->color_trc = AVCOL_TRC_IEC61966_2_1;
    av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
    // Keeps x264 from adding key frames where the picture changes abruptly, so they stay at the
    // interval above.
    av_opt_set(codec->priv_data, "x264-params", "scenecut=0", 0);
    open();
    scaler_.reset(sws_getContext(size_.width, size_.height, AV_PIX_FMT_RGBA, size_.width, size_.height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!scaler_) check(AVERROR(EINVAL));
  }

  // A picture waits in `frame` until the next one tells how long it lasts. At 30 frames a second,
  // pictures at 0 and 0.1 s give ticks 0, 1 and 2 to the first. Two within one tick leave only the
  // later, and the first picture counts from tick 0 whatever its time.
  void add(const Image& picture, double time) {
    if (picture.size != size_) throw std::invalid_argument("a picture is not of the video's size");
    if (has_picture_) hold_until(frame_at(time, rate_));
    // The encoder may still refer to the buffer of an earlier frame; this gives the frame its own
    // copy then, so that pictures already sent do not change.
    check(av_frame_make_writable(frame.get()));
    // A negative stride starts at the last row in memory and walks back, which turns the picture
    // over. For 4 by 2 pixels, 32 bytes, it starts at byte 16 and steps by -16.
    const int downwards = -4 * size_.width;
    const std::uint8_t* const rows[4] = {picture.rgba.data() + picture.rgba.size() + downwards};
    const int strides[4] = {downwards};
    sws_scale(scaler_.get(), rows, strides, 0, size_.height, frame->data, frame->linesize);
    has_picture_ = true;
  }

  void finish(double time) {
    if (!has_picture_) throw std::runtime_error("nothing was filmed");
    // Even a film that ends at 0 gets one frame. A picture whose tick is not before the end is
    // never written.
    hold_until(std::max<std::int64_t>(std::llround(time * rate_), 1));
    encode(nullptr);
  }

 private:
  void hold_until(std::int64_t tick) {
    while (frame->pts < tick) write(1);
  }

  Size size_;
  int rate_;
  FFmpeg::Scaler scaler_;
  bool has_picture_ = false;
};

// Collects interleaved samples into frames of the encoder's size. Its clock is the number of
// samples so far, so gaps have to be filled with silence.
class SoundTrack : Stream {
 public:
  SoundTrack(AVFormatContext& file, SoundFormat format) : Stream(file, AV_CODEC_ID_AAC), format_(format) {
    frame->sample_rate = codec->sample_rate = format.rate;
    // Planar floats, one array for each channel, which is why `put` splits the interleaved input.
    frame->format = codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&codec->ch_layout, format.channels);
    av_channel_layout_default(&frame->ch_layout, format.channels);
    codec->time_base = {1, format.rate};
    codec->bit_rate = std::int64_t{sound_bits_per_channel} * format.channels;
    av_opt_set(codec->priv_data, "aac_coder", "fast", 0);
    open();
  }

  void add(std::span<const float> samples, double time) {
    // Times are rounded to samples at both ends; closing a gap that small would only click.
    if (time * format_.rate > static_cast<double>(written()) + 2) be_silent_until(time);
    // An incomplete group at the end is left out: 5 stereo samples give 2 moments.
    for (std::size_t i = 0; i + format_.channels <= samples.size(); i += format_.channels) put(&samples[i]);
  }

  void finish(double time) {
    be_silent_until(time);
    // The last frame may be shorter than the others, so its size is cut to what was filled.
    frame->nb_samples = filled_;
    if (filled_ > 0) write(filled_);
    encode(nullptr);
  }

 private:
  // Samples in frames already sent, plus those waiting in the current one: 2048 and 100 make 2148.
  std::int64_t written() const { return frame->pts + filled_; }

  void be_silent_until(double time) {
    while (written() < std::llround(time * format_.rate)) put(nullptr);
  }

  /// One sample of each channel; null for silence.
  void put(const float* moment) {
    // Needed only at the start of a frame, since the buffer is shared with the encoder only by
    // sending it.
    if (filled_ == 0) check(av_frame_make_writable(frame.get()));
    for (int channel = 0; channel < format_.channels; ++channel) {
      reinterpret_cast<float*>(frame->extended_data[channel])[filled_] = moment ? moment[channel] : 0;
    }
    // The count is back at 0 before the full frame is sent, and its old value becomes the frame's
    // length in ticks.
    if (++filled_ == frame->nb_samples) write(std::exchange(filled_, 0));
  }

  SoundFormat format_;
  int filled_ = 0;
};

/// The container, written beside its final place.
class Draft {
 public:
  explicit Draft(const std::string& path) : path_(path), draft_path_(path + ".part") {
    AVFormatContext* context = nullptr;
    check(avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr));
    // Owned before the file is opened, so that a failure there still frees it.
    context_.reset(context);
    // The prefix makes FFmpeg take the rest as a file name, even if it contains a colon.
    check(avio_open(&context->pb, ("file:" + draft_path_).c_str(), AVIO_FLAG_WRITE));
  }

  // After `publish` the file is closed and the draft renamed, so neither step finds anything to
  // do. The error code keeps the destructor from throwing.
  ~Draft() {
    avio_closep(&context_->pb);
    std::error_code ignored;
    std::filesystem::remove(draft_path_, ignored);
  }

  AVFormatContext& context() { return *context_; }

  // The trailer holds the index, and closing flushes the last bytes. Both are checked before the
  // rename, so a failed write never takes the final name.
  void publish() {
    check(av_write_trailer(context_.get()));
    check(avio_closep(&context_->pb));
    std::filesystem::rename(draft_path_, path_);
  }

 private:
  std::string path_, draft_path_;
  std::unique_ptr<AVFormatContext, FFmpeg::Free<avformat_free_context>> context_;
};

}  // namespace

class Mp4Writer::Encoder {
 public:
  Encoder(const std::string& path, const VideoFormat& format) : file(path), video(file.context(), format) {
    if (format.sound.channels > 0) sound.emplace(file.context(), format.sound);
    check(avformat_write_header(&file.context(), nullptr));
  }

  // Declared first, so that it is built before the tracks and outlives them; they hold a reference
  // to its context.
  Draft file;
  VideoTrack video;
  std::optional<SoundTrack> sound;
};

Mp4Writer::Mp4Writer(const std::string& path, const VideoFormat& format) {
  FFmpeg::silence();
  encoder_ = std::make_unique<Encoder>(path, format);
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::add_picture(const Image& picture, double time) { encoder_->video.add(picture, time); }

void Mp4Writer::add_sound(std::span<const float> samples, double time) {
  if (encoder_->sound) encoder_->sound->add(samples, time);
}

void Mp4Writer::finish(double time) {
  // Both encoders must be drained before the trailer is written. If either throws, the draft is
  // not published.
  encoder_->video.finish(time);
  if (encoder_->sound) encoder_->sound->finish(time);
  encoder_->file.publish();
}

}  // namespace Zandory
