/*
 * Checks how a stored character profile is read when parts of it are missing or damaged. Items
 * that cannot be used become defaults or disappear from the result, while the file itself is left
 * as it was.
 */
#include "avatar/profile/dictionary.h"

#include "assets/character_profile.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using testing::Pair;
using Dictionary = EngineTest;

TEST_F(Dictionary, WhatCannotBeHadFallsBackToItsDefaultOrIsDropped) {
  write("bundles/b_head_b", "present");
  // This file exists, so the glasses that point at it are refused for leaving the folder and not
  // for being absent.
  write("outside", "present");
  const std::string stored =
      R"json({"malehead":"b_head_b","malehaircut":"missing","maleglass":"../outside",)json"
      R"json("maleearrings":"missing","malesuit":"http://i,http://a,coat","malemouth":"http://i,lips",)json"
      R"json("malehaircutcolor":"RGBA(1,0,0,1)"})json";
  write("user/Character.json", stored);
  // A suit with two addresses and a name is kept although it is not stored yet; the mouth has only
  // one address and falls back. Missing earrings have no default and are dropped.
  EXPECT_THAT(Help::JsonSelfCheck(),
              ElementsAre(Pair("malehead", "b_head_b"), Pair("malehaircut", "b_hair_a024"),
                          Pair("maleglass", "b_glasses_a000"), Pair("malesuit", "http://i,http://a,coat"),
                          Pair("malemouth", "b_mouth_a001"), Pair("malehaircutcolor", "RGBA(1,0,0,1)")));
  // Here only the name, the last of the three parts, is handed on.
  EXPECT_THAT(Help::GetCurrentCharacterJsonStr(), HasSubstr(R"("malesuit":"coat")"));

  Help::UpdateSelfJson();
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  EXPECT_EQ(Help::GetTypeColor(AssetType::haircut, Sex::male), Color(1, 0, 0, 1));
  EXPECT_EQ(Help::GetOtherTypeColor(AssetType::haircut, Sex::male), Color(0.392f, 0.271f, 0.188f, 1));
  EXPECT_EQ(Help::GetTypeColor(AssetType::earrings, Sex::female), white);
  EXPECT_EQ(read("user/Character.json"), stored);
}

TEST_F(Dictionary, AFileThatIsNoProfileReadsAsEmptyAndStays) {
  for (const char* content : {"", "{\"femalehead\": \"g_he", "[1]"}) {
    write("user/Character.json", content);
    Help::UpdateSelfJson();
    EXPECT_THAT(Help::JsonSelfCheck(), IsEmpty());
    EXPECT_EQ(read("user/Character.json"), content);
  }
  EXPECT_EQ(Help::JsonCheck("").size(), 20);
}

}  // namespace
}  // namespace Zandory
