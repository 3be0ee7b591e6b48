/*
 * Tests the camera and microphone files by opening them with the libraries that decode them, not
 * by their file extensions. Both checks return a sentence for the user when they refuse a file,
 * and nothing when they accept it. The camera check goes as far as decoding one frame, while the
 * microphone check stops at the header.
 */
#include "inputs.h"

#include <sndfile.h>

#include <filesystem>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Zandory::Host {

std::optional<std::string> unusable_camera(const std::string& path) {
  if (std::filesystem::is_character_file(path)) return std::nullopt;
  if (std::filesystem::is_directory(path)) return path + " is a folder, not a picture or a video";
  av_log_set_level(AV_LOG_QUIET);
  const std::string unreadable = path + " is neither a picture nor a video that can be decoded";
  AVFormatContext* opened = nullptr;
  // On failure FFmpeg frees the context itself, so the guard that closes the input is set up only
  // after this line.
  if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) return unreadable;
  const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> input(&opened, avformat_close_input);
  if (avformat_find_stream_info(opened, nullptr) < 0) return unreadable;
  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) return unreadable;

  // Its first frame must decode, as the camera's first picture is that frame.
  const std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec(avcodec_alloc_context3(decoder),
                                                                         [](auto* c) { avcodec_free_context(&c); });
  const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](auto* p) { av_packet_free(&p); });
  const std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](auto* f) { av_frame_free(&f); });
  if (!codec || !packet || !frame ||
      avcodec_parameters_to_context(codec.get(), opened->streams[stream]->codecpar) < 0 ||
      avcodec_open2(codec.get(), decoder, nullptr) < 0) {
    return unreadable;
  }
  // A decoder may need several packets before it gives a frame, so a failed receive just reads on.
  // Packets of other streams, such as sound, are dropped, and each packet is released before the
  // next read.
  while (av_read_frame(opened, packet.get()) >= 0) {
    const bool ours = packet->stream_index == stream;
    const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
    av_packet_unref(packet.get());
    if (sent < 0) return unreadable;
    if (ours && avcodec_receive_frame(codec.get(), frame.get()) == 0) return std::nullopt;
  }
  // A null packet tells the decoder that the input has ended, which makes it give up frames it
  // still holds back. A very short file may yield its first frame only here.
  avcodec_send_packet(codec.get(), nullptr);
  return avcodec_receive_frame(codec.get(), frame.get()) == 0 ? std::nullopt : std::optional(unreadable);
}

std::optional<std::string> unusable_microphone(const std::string& path) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(path.c_str(), SFM_READ, &info), sf_close);
  // The format combines container and sample encoding. The mask keeps the container, so WAV files
  // of 16-bit and of float samples both pass.
  if (!sound || (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) return path + " is no WAV file";
  return std::nullopt;
}

}  // namespace Zandory::Host
