/*
 * Checks how calls to the host turn C++ values into host values and back, and what the shared
 * helpers return for folders, digests, JSON and screens. The tests set the host's answers by
 * function name with host.answer().
 */
#include "shell/help.h"

#include "platform/device/device.h"
#include "shell/help_records.h"
#include "shell/home_native.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using HostBinding = EngineTest;

TEST_F(HostBinding, ConvertsArgumentsAndResults) {
  EXPECT_EQ(HomeNative::_getRootUrl(), std::nullopt);
  host.answer("_getAvatarJsonPathWithIndex", "头像", 2);
  EXPECT_EQ(HomeNative::_getAvatarJsonPathWithIndex(2), "头像");
  host.answer("_getBWaterMarkTurnOffNow", 2);
  EXPECT_EQ(HomeNative::_getBWaterMarkTurnOffNow(), true);

  HomeNative::_orvelRenderResult("é", std::optional<std::string>());
  EXPECT_THAT(host.calls.back().arguments, ElementsAre(Host::Value("é"), Host::Value()));
}

TEST_F(HostBinding, AMissingLibraryOrFunctionFailsByName) {
  // The first library does not exist; the second opens but lacks the function. Assigning either
  // one succeeds, and it is the call that throws.
  for (const char* library : {"libNowhere.so", "libm.so.6"}) {
    global<HostLibrary>().library = NativeLibrary(library);
    EXPECT_THAT([] { HomeNative::_toast("x"); }, testing::ThrowsMessage<NotSupported>(HasSubstr("_toast")));
  }
}

using SharedHelp = EngineTest;

TEST_F(SharedHelp, AsksForFoldersEveryTime) {
  EXPECT_EQ(Help::GetCurrentUserInfoFolder(), path("user/"));
  host.answer("_getCurrentUserInfoFolder", {});
  EXPECT_EQ(Help::GetCurrentUserInfoFolder(), "/");
  // This one still gives the folder taken before the answer changed, while
  // GetCurrentUserInfoFolder() asks again and adds its slash even to an empty answer.
  EXPECT_EQ(Help::USER_INFO_FOLDER(), path("user/"));
}

TEST_F(SharedHelp, DigestsSerialisesAndKnowsScreens) {
  EXPECT_EQ(Help::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Help::GetMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Help::GetJsonStrByName("a", std::vector<std::string>{"b", "c"}), R"({"a":["b","c"]})");
  EXPECT_EQ(JsonValue::from_cbor(Help::Object2Bytes(std::vector{1, 2})), JsonValue({1, 2}));

  device().screen = {1125, 2436};
  // The screen size alone does not decide it; the system must be iOS too.
  EXPECT_FALSE(Help::IsIPhoneX());
  device().system = OperatingSystem::ios;
  EXPECT_TRUE(Help::IsIPhoneX());
  EXPECT_FALSE(Help::IsIPhoneXR());
}

}  // namespace
}  // namespace Zandory
