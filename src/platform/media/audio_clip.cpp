/*
 * Decodes a WAV file held in memory to floating-point samples, and reads them at fractional
 * positions. libsndfile gets at the bytes through the callbacks of `MemoryFile`, whose position
 * they share.
 */
#include "platform/media/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace Zandory {
namespace {

/// Eleven minutes of stereo at 48 kHz. Compressed encodings can unpack to many times their size.
constexpr std::size_t most_samples = 1 << 26;
constexpr int highest_rate = 768'000;

/// Bytes as the file that libsndfile wants.
struct MemoryFile {
  static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t size(void* self) { return std::ssize(of(self).bytes); }
  static sf_count_t tell(void* self) { return of(self).position; }

  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
    // The result stays within the file: from 40 in 100 bytes, an offset of 80 is cut to 60 and
    // lands on the end.
    return of(self).position = base + std::clamp(offset, -base, size(self) - base);
  }

  static sf_count_t read(void* into, sf_count_t wanted, void* self) {
    const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(self) - tell(self));
    std::copy_n(of(self).bytes.begin() + tell(self), count, static_cast<std::uint8_t*>(into));
    of(self).position += count;
    return count;
  }

  ByteView bytes;
  sf_count_t position = 0;
};

// Bytes 8 to 11 name the form of a RIFF file. The test keeps out the other formats that libsndfile
// would open.
bool is_wav(ByteView file) { return file.size() >= 12 && text_of(file.subspan(8, 4)) == "WAVE"; }

}  // namespace

float AudioClip::at(double position, int channel) const {
  // The last moment has no successor and is blended with itself. Position 2.25 gives three
  // quarters of sample 2 and one quarter of sample 3.
  const int before = static_cast<int>(position), after = std::min(before + 1, length() - 1);
  const auto sample = [&](int moment) { return samples[moment * format.channels + channel % format.channels]; };
  return std::lerp(sample(before), sample(after), static_cast<float>(position - before));
}

std::shared_ptr<AudioClip> decode_wav(ByteView file) {
  if (!is_wav(file)) return nullptr;
  // Declared before `sound`, so that it outlives the handle that reads through it.
  MemoryFile memory{file};
  SF_VIRTUAL_IO access{MemoryFile::size, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                            sf_close);
  // Dividing the limit avoids a product that could overflow; stereo may have 33,554,432 frames. A
  // null `sound` ends the test before `info` is used.
  if (!sound || info.samplerate > highest_rate || std::size_t(info.frames) > most_samples / info.channels) {
    return nullptr;
  }

  auto clip = std::make_shared<AudioClip>();
  clip->format = {info.samplerate, info.channels};
  clip->samples.resize(info.frames * info.channels);
  // The header may promise more frames than can be read, so the clip shrinks to those that came.
  clip->samples.resize(sf_readf_float(sound.get(), clip->samples.data(), info.frames) * info.channels);
  // NaN needs its own test, since clamping would let it through.
  for (float& sample : clip->samples) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
  return clip;
}

}  // namespace Zandory
