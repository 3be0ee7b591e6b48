#pragma once

#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Owners of FFmpeg's objects. For the few .cpp files that call it.
namespace Zandory::FFmpeg {

/// Frees an object by the address of its pointer.
template <auto release>
struct Release {
  template <class T>
  void operator()(T* object) const {
    release(&object);
  }
};

/// Frees an object by its pointer.
template <auto release>
struct Free {
  void operator()(auto* object) const { release(object); }
};

using Frame = std::unique_ptr<AVFrame, Release<av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Release<av_packet_free>>;
using Codec = std::unique_ptr<AVCodecContext, Release<avcodec_free_context>>;
using Scaler = std::unique_ptr<SwsContext, Free<sws_freeContext>>;

/// Keeps FFmpeg off standard error. From any thread.
inline void silence() {
  static std::once_flag once;
  std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

inline std::string describe(int error) {
  char reason[AV_ERROR_MAX_STRING_SIZE];
  return av_make_error_string(reason, sizeof reason, error);
}

}  // namespace Zandory::FFmpeg
