/*
 * Sends the engine the messages of a documented table, first each one as written, then random and
 * spoiled ones mixed with touches, odd answers and device states, and finally loads the scenes in
 * rounds to look for growth. Stress reads the table and starts the phone; RandomHost adds the dice
 * and the list of content files. The random run passes if the engine survives and can still open a
 * scene, since faults on the way are cleared.
 */
#include <malloc.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "effort.h"
#include "phone/content.h"
#include "platform/core/scenes.h"
#include "platform/core/world.h"
#include "platform/render/gl.h"
#include "support/host_test.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Message {
  std::string receiver, operation, text;
};

class Stress : public HostTest {
 protected:
  Stress() {
    options.width = 90;
    options.height = 160;
    fs::current_path(folder);  // Where a text that is no path leads.
    std::ifstream table(MESSAGES_FILE);
    // Takes receiver, operation and text from the first three cells, which stand in backquotes. An
    // empty third cell, written as two spaces, gives an empty text, and lines of any other form
    // are skipped.
    const std::regex row(R"(\| `(.+?)` \| `(\w+)` \| (?:`(.*)`)? \|.*)");
    for (std::string line; std::getline(table, line);) {
      line = std::regex_replace(line, std::regex(R"(\$CONTENT)"), Host::content_folder().string());
      line = std::regex_replace(line, std::regex(R"(\$USER)"), (options.data / "user").string());
      if (std::smatch cell; std::regex_match(line, cell, row)) messages.push_back({cell[1], cell[2], cell[3]});
    }
    start();
  }

  void visit(const std::string& scene, int frames) {
    phone->send("Home", "LoadScene", scene);
    phone->frames(2);
    // The two frames above let the scene load, so that this receiver exists when the message is
    // sent.
    if (scene == "Photo Booth") phone->send("RenderNeedTexture", "RestEditerPhotoBooth");
    phone->frames(frames);
  }

  /// What the test and the host remember would pass for growth.
  void forget() {
    log.clear();
    faults.clear();
    phone->forget_calls();
  }

  std::vector<Message> messages;
};

TEST_F(Stress, EveryDocumentedMessageIsTakenByTheSceneOfItsReceiver) {
  std::set<std::string> taken;
  for (const std::string& scene : scenes().names()) {
    visit(scene, 12);
    for (const auto& [receiver, operation, text] : messages) {
      // The insertion must come last: a message whose receiver is absent is not marked as taken
      // and gets its chance in a later scene.
      if (operation == "LoadScene" || !Object::find(receiver) || !taken.insert(receiver + operation).second) continue;
      phone->send(receiver, operation, text);
    }
  }
  // The one row left out is LoadScene, which visit() sends. The sizes agree only if no pair of
  // receiver and operation stands in the table twice.
  EXPECT_EQ(taken.size(), messages.size() - 1);
  EXPECT_THAT(faults, testing::Not(testing::Contains(HasSubstr("was not delivered"))));
}

class RandomHost : public Stress {
 protected:
  RandomHost() {
    for (const fs::path& file : fs::recursive_directory_iterator(Host::content_folder())) files_.push_back(file);
    // Directories are listed in no fixed order; without sorting, the same seed would pick other
    // files.
    std::ranges::sort(files_);
  }

  void send_any() {
    // Draws again while the receiver is absent from the scene, but one draw in 50 is let through
    // regardless, so that messages to nobody are tried too.
    const Message* message = &dice.pick(messages);
    while (!dice.one_in(50) && !Object::find(message->receiver)) message = &dice.pick(messages);
    if (message->operation == "LoadScene") {
      // Scenes change rarely, so that other messages meet a scene that has run for a while. One
      // load in nine names a scene that does not exist.
      if (dice.one_in(4)) phone->send("Home", "LoadScene", dice.one_in(9) ? "Nowhere" : dice.pick(scenes().names()));
    } else if (message->receiver != "Home" || dice.one_in(6)) {
      phone->send(message->receiver, message->operation, dice.one_in(2) ? message->text : spoiled(message->text));
    }
  }

  void do_anything_else() {
    const auto x = static_cast<float>(dice.below(options.width)), y = static_cast<float>(dice.below(options.height));
    switch (dice.below(12)) {
      case 0: return zandory_device_state(static_cast<ZandoryDeviceState>(dice.below(4)), dice.below(3));
      case 1: return phone->bridge.answer(dice.pick(queries), text_of(any_value(false)));
      // Puts the usual answers back after the odd ones of case 1.
      case 2: return Host::answer_defaults(phone->bridge, options);
      case 3: return phone->tap({x, y});
      case 4: return phone->frames(dice.below(8));
      // Seven of the twelve draws end here, and two touches in three use index 0.
      default: return zandory_touch(dice.one_in(3) ? dice.below(7) : 0, dice.below(2), x, y);
    }
  }

  Dice dice;

 private:
  static constexpr const char* queries[] = {"_orvelGetCharacterJson",   "_getAvatarJsonPathWithIndex",
                                            "_getTovikaPhotoPath",      "_orvelGetFriendJsonPath",
                                            "_orvelGetFriendGreetJson", "_getMaxCountOfAvatars",
                                            "_getPhotoBoothOtherJson",  "_orvelARInitWithFrontCamera"};

  static std::string text_of(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

  /// Never one of the content's files for a text that names what is to be written.
  json any_value(bool written_to) {
    static const json odd =
        json::parse(R"json([null, "", "0", "1", "2", "3", "-1", "1e39", "nan", "é", "{", "HSB(,)", 0,
        -7, 105, 114, 301, 306, 2147483647, 0.5, true, [], {}])json");
    return written_to || dice.one_in(2) ? dice.pick(odd) : json(dice.pick(files_));
  }

  std::string spoiled(const std::string& text) {
    // Parsing without exceptions gives a discarded value for a text that is no JSON, and such a
    // text is replaced whole. An object mostly keeps its form and has one field changed.
    json request = json::parse(text, nullptr, false);
    if (!request.is_object() || request.empty() || dice.one_in(6)) return text_of(any_value(false));
    json& field = *std::next(request.begin(), dice.below(request.size()));
    // A field that points into the data folder names a file to be written. A content path in its
    // place could make the engine write over its own content.
    field = any_value(text_of(field).starts_with(options.data.string()));
    return request.dump();
  }

  std::vector<fs::path> files_;
};

TEST_F(RandomHost, LeavesAnEngineThatStillWorks) {
  for (int sent = 0, count = effort("ZANDORY_MESSAGES", 1000); sent < count; ++sent) {
    send_any();
    if (dice.one_in(2)) do_anything_else();
    if (dice.one_in(3)) phone->frames(1);
    forget();
  }
  // Odd answers may still be set from the loop and would spoil the check that follows.
  Host::answer_defaults(phone->bridge, options);
  visit("Home", 20);
  EXPECT_TRUE(open("Avatar Setup"));
}

TEST_F(Stress, NothingGrowsOnRoundsOfAllScenes) {
  // Listing /proc/self/fd opens a descriptor itself, which is counted alike before and after.
  const auto entries = [](const char* folder) { return std::distance(fs::directory_iterator(folder), {}); };
  const auto after_rounds = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const std::string& scene : scenes().names()) visit(scene, 22);
      visit("Home", 22);
      forget();
    }
    return std::tuple(world().object_count(), live_count(GlKind::texture), live_count(GlKind::buffer));
  };
  // Bytes in use, in the arenas and in mapped blocks. Freed memory that the allocator holds on to
  // does not count as growth.
  const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  const auto threads_and_files = [&] { return entries("/proc/self/task") + entries("/proc/self/fd"); };

  // The warm-up lets what is made once and then kept be part of the first count. The usual 3
  // rounds split into 2 and 1, and 100 rounds into 10 and 90.
  const int rounds = effort("ZANDORY_ROUNDS", 3), warm_up = std::min(rounds - 1, 10);
  const auto counts_before = after_rounds(warm_up);
  const double heap_before = heap();
  const auto handles_before = threads_and_files();
  EXPECT_EQ(after_rounds(rounds - warm_up), counts_before);

  // A search or a connection may be open at either moment, so these show a leak only over many rounds.
  if (rounds <= 10) return;
  EXPECT_LE(heap(), 1.05 * heap_before);
  EXPECT_LE(threads_and_files(), handles_before + 4);
  fmt::print("Heap {} to {}; threads and files {} to {}\n", heap_before, heap(), handles_before, threads_and_files());
}

}  // namespace
}  // namespace Zandory
