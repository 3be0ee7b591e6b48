/*
 * Checks the JSON facade: what loose syntax it reads, how it writes, and which texts it refuses.
 * Item and TextMap are the targets; reading fills them by key, and broken or oversized text must
 * end in a JsonError.
 */
#include "framework/json.h"

#include "framework/text_map.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using QFrame::Json;
using JsonFacade = EngineTest;

struct Item {
  int type = 7;
  std::string name = "unnamed";
  std::optional<std::vector<float>> sizes;

  // One list of names serves both reading and writing; `self` is deduced, so it can be const when
  // an item is written.
  static void fields(auto& self, auto&& field) {
    field("type", self.type);
    field("name", self.name);
    field("sizes", self.sizes);
  }
};

TEST_F(JsonFacade, ReadsSingleQuotesBareKeysAndNumbersAsText) {
  const auto item =
      Json::ToObject<Item>(R"({'type': '101', name : 'it\'s "a: {b}"', other: true, sizes: [1e1, "2.5"]})");
  EXPECT_EQ(item->type, 101);
  EXPECT_EQ(item->name, R"(it's "a: {b}")");
  EXPECT_THAT(*item->sizes, ElementsAre(10, 2.5));

  // A null member keeps its default, while a null or blank document gives no object at all,
  // without an error.
  EXPECT_EQ(Json::ToObject<Item>(R"({"name": null})")->name, "unnamed");
  EXPECT_FALSE(Json::ToObject<Item>("null"));
  EXPECT_FALSE(Json::ToObject<Item>(" "));
}

TEST_F(JsonFacade, KeepsKeyOrderAndWritesIndented) {
  const auto map = Json::ToObject<TextMap>(R"({"z": 1, "a": "x", "m": true})");
  // TextMap holds every value as text, so 1 gains quotes and true becomes "True". The facade
  // indents; write_json below does not.
  EXPECT_EQ(Json::ToJson(*map), "{\n  \"z\": \"1\",\n  \"a\": \"x\",\n  \"m\": \"True\"\n}");
  EXPECT_EQ(write_json(write_record(Item{})), R"({"type":7,"name":"unnamed","sizes":null})");
}

TEST_F(JsonFacade, RefusesBrokenText) {
  using namespace std::string_literals;
  const std::string whole = R"({'type': 1, "name": "a\"b", sizes: [1, 2]})";
  // Each shorter beginning of the text must fail. Length 0 is left out, since blank text is not an
  // error.
  for (std::size_t length = 1; length < whole.size(); ++length) {
    EXPECT_THROW(Json::ToObject<Item>(whole.substr(0, length)), JsonError) << length;
  }
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  // The deep nesting would exhaust the stack of a parser that recursed without a limit. 4294967296
  // is 2^32, which would wrap to 0 in 32 bits, and the texts with zero bytes catch a reader that
  // stops at the first one.
  for (const std::string& text :
       {deep, "{other:" + deep + "}", std::string("[]"), std::string("{type: 'x'}"), std::string("{type: 4294967296}"),
        std::string("{name: '\xFF'}"), "{name: 'a\0b'}"s, "{\"type\":1}\0{{"s, "{type: 1}\0"s}) {
    EXPECT_THROW(Json::ToObject<Item>(text), JsonError) << text.substr(0, 20);
  }
}

TEST_F(JsonFacade, RefusesMoreThanAMillionEntriesBeforeBuildingThem) {
  const auto list_of = [](std::size_t count) {
    std::string text = "{sizes: [0";
    for (std::size_t i = 1; i < count; ++i) text += ",0";
    return text + "]}";
  };
  EXPECT_EQ(Json::ToObject<Item>(list_of(999'999))->sizes->size(), 999'999);
  EXPECT_THROW(Json::ToObject<Item>(list_of(1'000'000)), JsonError);
  EXPECT_THROW(parse_json(std::string(1'000'001, ',')), JsonError);
}

TEST_F(JsonFacade, NeedsABackEndAndAType) {
  using testing::ThrowsMessage;
  const auto read = [] { Json::ToObject(nullptr, "{}"); };
  EXPECT_THAT(read, ThrowsMessage<std::runtime_error>("Object type is invalid."));
  // The same call now names the helper rather than the type, so the helper is checked first.
  Json::SetJsonHelper(nullptr);
  EXPECT_THAT(read, ThrowsMessage<std::runtime_error>("JSON helper is invalid."));
}

}  // namespace
}  // namespace Zandory
