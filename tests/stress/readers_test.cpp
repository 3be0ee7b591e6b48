#include <chrono>
#include <cstring>

#include "assets/bundle_records.h"
#include "avatar/color_text.h"
#include "avatar/records.h"
#include "effort.h"
#include "framework/json_records.h"
#include "phone/content.h"
#include "platform/animation/animation.h"
#include "platform/bundle/bundle.h"
#include "platform/media/audio_source.h"
#include "platform/render/image.h"
#include "platform/storage/archive.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/sounds.h"

// Feeds the readers of outside bytes damaged samples. They may refuse them; the sanitizers judge the rest.
namespace Zandory {
namespace {

class Readers : public EngineTest {
 protected:
  static std::string content(const char* file) {
    const Bytes bytes = read_file(Host::content_folder() / file);
    return {bytes.begin(), bytes.end()};
  }

  static Bytes bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

  /// Three hundred cases, or as many as fit into ZANDORY_FUZZ_SECONDS.
  void fuzz(const std::vector<std::string>& samples, const std::function<void(const std::string&)>& reader) {
    for (const std::string& sample : samples) ASSERT_NO_THROW(reader(sample));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(effort("ZANDORY_FUZZ_SECONDS", 0));
    int cases = 0;
    for (; cases < 300 || std::chrono::steady_clock::now() < end; ++cases) {
      std::string input = dice_.pick(samples);
      for (std::size_t blows = 1 + dice_.below(3); blows > 0 && input.size() > 4; --blows) damage(input);
      try {
        reader(input);
      } catch (const std::runtime_error&) {
      }
      log.clear();
      faults.clear();
    }
    RecordProperty("cases", cases);
  }

 private:
  void damage(std::string& input) {
    // Most formats say at their beginning what the rest means.
    const std::size_t at = dice_.below(std::min<std::size_t>(input.size() - 4, std::size_t{64} << dice_.below(16)));
    constexpr std::uint32_t extremes[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x7f800000, 0x7fc00000};
    switch (dice_.below(10)) {
      case 0: return input.resize(at);
      case 1: input.insert(at, input.substr(dice_.below(input.size()), dice_.below(32))); return;
      case 2: input[at] = static_cast<char>(dice_.below(256)); return;
      case 3: input[at] = dice_.pick("{}[]\"',:-.e\\()"); return;
      case 4: std::memcpy(&input[at], &dice_.pick(extremes), 4); return;
      default:
        if (const std::size_t digit = input.find_first_of("0123456789", at); digit != std::string::npos) {
          input[digit] = dice_.pick(std::string_view("0123456789-"));
        }
    }
  }

  Dice dice_;
};

TEST_F(Readers, OfBundles) {
  add_bundle_types();
  fuzz({content("items/g_hair_a000"), content("items/g_eyep_a"), content("poses/pose_wink"), content("motions/wave")},
       [&](const std::string& input) {
         const std::shared_ptr<Bundle> bundle = Bundle::parse(bytes_of(input), "sample");
         if (!bundle) return;
         for (const std::shared_ptr<Asset>& asset : bundle->assets()) {
           if (const auto source = asset_cast<Template>(asset)) source->instantiate().destroy();
         }
         frames();
         bundle->unload();
       });
}

TEST_F(Readers, OfJson) {
  fuzz({content("avatars/female.json"), R"({gender: '1', 'feature': [null, {type: "102", name: '\u00e9\''}]})"},
       [](const std::string& input) { parse_record<Characters::CharacterData>(input).ToMap(); });
}

TEST_F(Readers, OfColours) {
  fuzz({"HSB(21.5, 0.626, 0.420), HSB(360, 1, 1e0)", "RGBA(0.392, 0.271, 0.188, 1.000)"}, [](const std::string& input) {
    for (const std::string& group : Help::hsb_groups(input)) Help::color_text(Help::HSB2RGB(group));
    Help::color_text(Help::StringTOColol(input));
  });
}

TEST_F(Readers, OfArchives) {
  fuzz({zip_of({{"top", std::string(500, 'a')}, {"below/bottom", "b"}})}, [&](const std::string& input) {
    std::filesystem::remove_all(path("unpacked"));
    unpack_archive(write("sample.zip", input), path("unpacked"));
  });
}

TEST_F(Readers, OfSounds) {
  AudioSource& source = spawn<AudioSource>();
  source.mute = source.loop = true;
  fuzz({wav_of(*clip_of({{0.02}}))}, [&](const std::string& input) {
    source.clip = decode_wav(bytes_of(input));
    source.play();
    frames(2);
  });
}

TEST_F(Readers, OfPictures) {
  fuzz({content("stickers/star.png")}, [](const std::string& input) { decode_image(bytes_of(input)); });
}

}  // namespace
}  // namespace Zandory
