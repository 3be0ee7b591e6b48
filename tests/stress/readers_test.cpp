#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "assets/bundle_records.h"
#include "assets/network_service.h"
#include "avatar/color_text.h"
#include "avatar/records.h"
#include "editor/catalogue/server_list.h"
#include "effort.h"
#include "framework/json_records.h"
#include "phone/booth.h"
#include "phone/content.h"
#include "platform/animation/animation.h"
#include "platform/bundle/bundle.h"
#include "platform/core/text.h"
#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/render/image.h"
#include "platform/storage/archive.h"
#include "scenes/photobooth/render_need_texture.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/host_test.h"
#include "support/scripted_server.h"
#include "support/sounds.h"

// Feeds the readers of outside bytes damaged samples. They may refuse them; the sanitizers judge the rest.
namespace Zandory {
namespace {

using Json = nlohmann::ordered_json;

template <class Base>
class Fuzzing : public Base {
 protected:
  static std::string content(const std::filesystem::path& file) {
    const Bytes bytes = read_file(Host::content_folder() / file);
    return {bytes.begin(), bytes.end()};
  }

  static Bytes bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

  /// Three hundred cases, or as many as fit into ZANDORY_FUZZ_SECONDS. A reader refuses a case by throwing; the share
  /// of refusals, and the commonest reason, tell whether the damage gets past the first checks.
  void fuzz(const std::vector<std::string>& samples, const std::function<void(const std::string&)>& reader) {
    for (const std::string& sample : samples) ASSERT_NO_THROW(reader(sample));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(effort("ZANDORY_FUZZ_SECONDS", 0));
    int cases = 0, refused = 0;
    std::map<std::string, int> reasons;
    for (; cases < 300 || std::chrono::steady_clock::now() < end; ++cases) {
      std::string input = dice_.pick(samples);
      for (std::size_t blows = 1 + dice_.below(3); blows > 0 && input.size() > 4; --blows) {
        input.starts_with("glTF") && !dice_.one_in(8) ? damage_glb(input) : damage(input);
      }
      try {
        reader(input);
      } catch (const std::runtime_error& error) {
        ++refused;
        ++reasons[error.what()];
      }
      this->log.clear();
      this->faults.clear();
    }
    this->RecordProperty("cases", cases);
    this->RecordProperty("refused", refused);
    if (!reasons.empty()) {
      const auto commonest = std::ranges::max_element(reasons, {}, [](const auto& reason) { return reason.second; });
      this->RecordProperty("commonest_refusal", commonest->first);
    }
  }

  Dice dice_;

 private:
  void damage(std::string& input) {
    // Most formats say at their beginning what the rest means.
    const std::size_t at = dice_.below(std::min<std::size_t>(input.size() - 4, std::size_t{64} << dice_.below(16)));
    constexpr std::uint32_t extremes[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x7f800000, 0x7fc00000};
    switch (dice_.below(12)) {
      case 0: return input.resize(at);
      case 1: input.insert(at, input.substr(dice_.below(input.size()), dice_.below(32))); return;
      case 2: input[at] = static_cast<char>(dice_.below(256)); return;
      case 3: input[at] = dice_.pick(std::string_view("{}[]\"',:-.e\\()")); return;
      case 4: std::memcpy(&input[at], &dice_.pick(extremes), 4); return;
      case 5: return replace_value(input, at);
      default:
        if (const std::size_t digit = input.find_first_of("0123456789", at); digit != std::string::npos) {
          input[digit] = dice_.pick(std::string_view("0123456789-"));
        }
    }
  }

  /// Gives a JSON key after `at` another value: one of another kind, or one from elsewhere in the text.
  void replace_value(std::string& input, std::size_t at) {
    const std::size_t colon = input.find(':', at);
    if (colon == std::string::npos) return;
    const std::size_t begin = input.find_first_not_of(" \t\r\n", colon + 1);
    if (begin == std::string::npos) return;
    static constexpr std::string_view others[] = {
        "null", "[]",     "{}",         "\"\"",   "0",        "-1",      "1e999",
        "true", "[null]", "{\"\": {}}", "\"-0\"", "\"1e39\"", "\"nan\"", "[[[[[[[[]]]]]]]]"};
    std::string value(dice_.pick(others));
    if (dice_.one_in(2)) {
      const std::size_t from = input.find(':', dice_.below(input.size()));
      if (const std::size_t start = from == std::string::npos ? from : input.find_first_not_of(" \t\r\n", from + 1);
          start != std::string::npos) {
        value = input.substr(start, value_end(input, start) - start);
      }
    }
    input.replace(begin, value_end(input, begin) - begin, value);
  }

  /// Where the JSON value that begins at `begin` ends, or the end of the text.
  static std::size_t value_end(const std::string& input, std::size_t begin) {
    int depth = 0;
    for (std::size_t i = begin; i < input.size(); ++i) {
      const char c = input[i];
      if (c == '"') {
        for (++i; i < input.size() && input[i] != '"'; ++i) i += input[i] == '\\';
        if (depth == 0) return std::min(i + 1, input.size());
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (--depth <= 0) return depth < 0 ? i : i + 1;
      } else if (c == ',' && depth == 0) {
        return i;
      }
    }
    return input.size();
  }

  /// Damages the JSON chunk or the binary chunk of a container and keeps the lengths right, so that the damage reaches
  /// the reader of what is inside.
  void damage_glb(std::string& input) {
    const auto length_at = [&](std::size_t at) {
      std::uint32_t length = 0;
      if (at + 4 <= input.size()) std::memcpy(&length, &input[at], 4);
      return std::size_t{length};
    };
    const std::size_t json_length = length_at(12);
    if (input.size() < 28 || json_length > input.size() - 20) return damage(input);
    std::string json = input.substr(20, json_length), binary;
    if (const std::size_t rest = 20 + json_length; rest + 8 <= input.size()) {
      binary = input.substr(rest + 8, std::min(length_at(rest), input.size() - rest - 8));
    }
    std::string& part = dice_.one_in(4) && binary.size() > 4 ? binary : json;
    if (part.size() > 4) damage(part);

    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string whole = "glTF" + std::string(8, '\0');
    const auto chunk = [&](const std::string& bytes, const char* type) {
      const auto length = static_cast<std::uint32_t>(bytes.size());
      whole.append(reinterpret_cast<const char*>(&length), 4).append(type, 4).append(bytes);
    };
    chunk(json, "JSON");
    if (!binary.empty()) chunk(binary, "BIN\0");
    const std::uint32_t version = 2, total = whole.size();
    std::memcpy(&whole[4], &version, 4);
    std::memcpy(&whole[8], &total, 4);
    input = std::move(whole);
  }
};

class Readers : public Fuzzing<EngineTest> {};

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

/// The engine on a phone, for the readers that need a scene or the host.
class PhoneReaders : public Fuzzing<HostTest> {
 protected:
  PhoneReaders() {
    options.width = 200;
    options.height = 300;
    options.server = server.url();
    // Whatever the damage makes of an address, only the loopback is reached: all else goes to a proxy that is not
    // there.
    for (const char* proxy : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY"}) setenv(proxy, "http://127.0.0.1:1", true);
    for (const char* exempt : {"no_proxy", "NO_PROXY"}) unsetenv(exempt);
  }

  /// Runs frames until `done` holds; false once the engine has run for `seconds`.
  bool until(const std::function<bool()>& done, double seconds = 10) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      phone->frame();
    }
    return done();
  }

  ScriptedServer server;
};

TEST_F(PhoneReaders, OfBoothFiles) {
  using namespace PhotoBooth;
  using Host::BoothItem;
  ASSERT_TRUE(open("Photo Booth", "_loadSceneAssetsComplete"));
  const auto stock = [](BoothItem kind, const char* name) { return (Host::booth_folder(kind) / name).string(); };
  const auto sticker = [&](const char* name, const char* pos, const char* scale, const char* flip) {
    return Json{{"res", name},
                {"res_url", stock(BoothItem::sticker, name)},
                {"pos", pos},
                {"scale", scale},
                {"rotation", "40.00000"},
                {"isFlip", flip}};
  };
  const auto booth = [&](const char* emoji, const char* motion) {
    return Json{{"is_double", ""},
                {"gender", ""},
                {"create_date", "1700000000000"},
                {"character_rot", "35.00000"},
                {"character_pos", "12.00000,-40.00000"},
                {"character_sca", "-500.00000"},
                {"character_bg", "meadow.png"},
                {"character_bg_url", stock(BoothItem::background, "meadow.png")},
                {"charater_config",
                 {{{"res", emoji}, {"res_url", stock(BoothItem::emoji, emoji)}, {"action", "1"}},
                  {{"res", motion}, {"res_url", stock(BoothItem::motion, motion)}, {"action", "2"}}}},
                {"sticker_config",
                 {sticker("hi.png", "-300.00000,250.00000", "3.00000", "True"),
                  sticker("cat.png", "0.00000,0.00000", "-2.50000", "False")}}}
        .dump(2);
  };
  const Ref<RenderNeedTexture> renderer = world().find<RenderNeedTexture>();
  fuzz({booth("female_wink", "strong"), booth("pair_love", "pair_ta_da"), R"({"sticker_config": [null, {}]})"},
       [&](const std::string& input) {
         Object& copy = renderer->PhotoBoothTemplate->instantiate();
         bool done = false;
         copy.get<PhotoBoothComponent>()->ReBuildPhotoBooth(
             write("booth.json", input), contains(input, "pair_") ? "pair" : "", RenderType::booth_picture,
             {this, [&](bool) { done = true; }});
         // An entry that cannot be played is never finished, so the copy may wait for ever.
         until([&] { return done; }, 1);
         copy.destroy_now();
       });
}

TEST_F(PhoneReaders, OfServerReplies) {
  const std::string here = server.url();
  const auto reply = [](const Json& data) { return Json{{"code", 200}, {"data", data}}.dump(); };
  const std::string item = here + "item/ios.zip," + here + "item/android.zip";
  const std::vector<std::string> samples = {
      reply(Json::array({{{"res_name", "b_tops_a022##b_shoes_a021"}, {"download_url_all", item}},
                         {{"res_name", "b_hair_a026"}, {"download_url_all", item}}})),
      reply({{"is_change", "1"}}),
      reply(
          {{"body_type", {{{"normal_icon", here + "a.png"}, {"pressed_icon", here + "b.png"}, {"type", "haircut"}}}}}),
      reply({{"info",
              {{{"download_url_all", item},
                {"icon_url", here + "icon.png"},
                {"res_name", "g_hair_a001"},
                {"res_version", 3},
                {"lock_type", "2"},
                {"lock_status", "1"},
                {"last_sup_app_version", "1.0"},
                {"is_color", "1"}}}},
             {"color", {{{"r", "100"}, {"g", 0}, {"b", 255.0}, {"a", 255}}}}}),
      R"({"code": "7", "err_msg": "closed"})"};
  const std::string old_profile =
      R"({"sex": 1, "selectedFeatures": [{"assetID": "assets/any/head/b_head_a", "color": {"r": 1, "g": 2, "b": 3, "a": 4}},)"
      R"({"assetID": "assets/any/haircut/b_hair_a026", "color": {"r": 100, "g": 0, "b": 255, "a": 255}},)"
      R"({"assetID": "assets/any/top/b_tops_a022", "color": {"r": 5, "g": 6, "b": 7, "a": 8}}]})";
  start();

  fuzz(samples, [&](const std::string& input) {
    // The engine fetches what a reply names; damage must not send it anywhere but here. Such a case is passed over.
    for (std::size_t at = lower_case(input).find("http"); at != std::string::npos;
         at = lower_case(input).find("http", at + 1)) {
      if (!std::string_view(input).substr(at).starts_with(here)) return;
    }
    if (contains(input, "\\u")) return;

    for (const char* path : {"v1/get_old2new_data", "v1/get_version_check", "v1/get_body_type_list_info",
                             "v1/get_body_list_info", "v1/get_suit_list_info"}) {
      server.serve(path, input);
    }
    bool answered = false;
    NetworkService::PostHttpRequest(
        "v1/get_body_list_info", {},
        {this,
         [&](const ResultMap& result) {
           answered = true;
           const auto found = result.find(ZandoryInterface::REQUESTRS);
           if (found == result.end()) return;
           const std::optional<JsonValue> data(*found);
           for (const char* list : {"info", "color", "body_type"}) {
             UI::Setup::colors_of(UI::Setup::array_field(data, list));
             for (const JsonValue& entry : UI::Setup::array_field(data, list)) {
               for (const char* field : {"download_url_all", "icon_url", "res_name", "lock_type", "type"}) {
                 UI::Setup::text_field(entry, field);
               }
             }
           }
         }},
        {this, [&](const TextMap&) { answered = true; }});
    EXPECT_TRUE(until([&] { return answered; }));

    write("persistent/Character Profile.json", old_profile);
    phone->send("OldJsonToNewJson", "MyOldJsonToNewJson");
    EXPECT_TRUE(phone->wait("_orvelDownloadDataStatus"));
  });
}

}  // namespace
}  // namespace Zandory
