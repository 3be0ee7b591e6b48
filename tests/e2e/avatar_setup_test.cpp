/*
 * Changes an avatar's features by message and judges the result by comparing pictures pixel by
 * pixel. For that the avatar has to stand still: show() opens the scene and freezes it, and
 * settled() freezes it again before each picture, so a difference comes from the change alone.
 * Since show() can fail fatally, which ends only show() itself, tests call it inside
 * ASSERT_NO_FATAL_FAILURE.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "avatar/animation/animation_player.h"
#include "avatar/character_manager.h"
#include "phone/content.h"
#include "platform/animation/animation.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "support/host_test.h"

namespace Zandory {
namespace {

using Characters::Character;
using Characters::FeatureType;
using nlohmann::json;

class AvatarSetup : public HostTest {
 protected:
  /// Opens the scene and stops the avatar, so that the picture changes only when the avatar does.
  void show(const std::string& avatar) {
    start();
    phone->bridge.answer("_orvelGetCharacterJson", avatar, "0");
    ASSERT_TRUE(open("Avatar Setup"));
    phone->frames(2);
    character = world().find<Character>();
    freeze();
  }

  void freeze() {
    for (const Ref<Animation>& animation : world().active<Animation>()) animation->stop();
    character->SetSpringBoneEnable(false);
  }

  /// The picture once the change has been made.
  Image change(const char* operation, FeatureType type, const std::string& item, const std::string& color) {
    const std::filesystem::path file = Host::content_folder() / "items" / item;
    const json data = {{"type", type},
                       {"name", item},
                       {"path", !item.empty() && is_directory(file) ? file : file.parent_path()},
                       {"color", color}};
    phone->send("CharacterSetup", operation, data.dump());
    return settled();
  }

  Image settled() {
    phone->frames(3);
    // Frozen again because a new part may bring animations of its own. The frame after it draws
    // the still pose that is then read.
    freeze();
    phone->frames(1);
    return display().read();
  }

  static int pixels_changed(const Image& a, const Image& b) {
    int count = 0;
    // Counts a pixel when red and green together differ by more than 16: 10 and 7 count, 10 and 6
    // do not. Blue and alpha are not compared. Both pictures must have the same size, as b is read
    // with the indices of a.
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
      count += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) > 16;
    }
    return count;
  }

  static std::string stock(const std::string& sex) { return Host::content_folder() / "avatars" / (sex + ".json"); }

  Ref<Character> character;
};

class EitherSex : public AvatarSetup, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(AvatarSetup, EitherSex, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

TEST_P(EitherSex, EveryFeatureCodeChangesThePicture) {
  ASSERT_NO_FATAL_FAILURE(show(stock(GetParam())));
  std::map<FeatureType, std::string> items;
  for (const json& item : json::parse(std::ifstream(Host::content_folder() / "items/index.json"))) {
    // A later entry replaces an earlier one, so each feature is tried with the last item that fits
    // the sex.
    if (item["sex"] == GetParam() || item["sex"] == "both") items[item["feature"]] = item["name"];
  }

  items[FeatureType::suit] = GetParam() == "male" ? "b_a021" : "g_a001";  // The last one is made of the last garments.

  // What is worn on top comes last, so that it hides nothing that is still to be seen.
  std::vector order(Characters::feature_types.begin(), Characters::feature_types.end());
  // Ranks from 0 to 4: ordinary features, then hair and glasses, then tattoos and socks, then the
  // types beyond suit, and the suit last. The sort is stable, so types of equal rank keep their
  // order.
  std::ranges::stable_sort(order, {}, [](FeatureType type) {
    if (type == FeatureType::bodyTattoo || type == FeatureType::socks) return 2;
    if (type == FeatureType::suit) return 4;
    return type > FeatureType::suit ? 3 : type == FeatureType::hair || type == FeatureType::glass ? 1 : 0;
  });
  for (const FeatureType type : order) {
    if (type == FeatureType::socks) {
      phone->send("CharacterSetup", "ChangeFeatureView", "1");
      phone->frames(40);
    }
    const Image before = settled();
    // Steps of 97 degrees keep neighbouring types far apart in hue: type 3 gets 291, and type 4
    // gets 388 - 360 = 28.
    const std::string color = fmt::format("HSB({}, 0.8, 0.6)", static_cast<int>(type) * 97 % 360);
    const char* operation = items.contains(type) ? "ChangeFeatureWithJson" : "ChangeFeatureColorJson";
    EXPECT_GT(pixels_changed(before, change(operation, type, items[type], color)), 10) << name_of(type);
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(AvatarSetup, ColouringAnotherAvatarChangesNothingOfThisOne) {
  ASSERT_NO_FATAL_FAILURE(show(stock("female")));
  const Image before = settled();
  Ref<Character> twin;
  CharacterManager& manager = CharacterManager::instance();
  // The twin is built from the same file, so a material shared between the two avatars would carry
  // the twin's green over to the one in the picture.
  manager.AssembleCharacter(stock("female"), Characters::CharacterType::NoSplit,
                            {&manager, [&](const Ref<Character>& built) { twin = built; }});
  phone->frames(10);
  ASSERT_TRUE(twin);
  twin->SetLocalPosition(Characters::out_of_sight);
  for (const FeatureType type : Characters::feature_types) {
    manager.UpdateCharacterFeatureColor(twin, Characters::FeatureData{static_cast<int>(type), "", "", "HSB(120, 1, 1)"},
                                        false);
  }
  EXPECT_EQ(pixels_changed(before, settled()), 0);
}

TEST_F(AvatarSetup, SwapsLeaveNothingBehindAndBadItemsChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(show(stock("female")));
  const auto swap = [&](FeatureType type, const char* item) { return change("ChangeFeatureWithJson", type, item, ""); };
  swap(FeatureType::eyeshape, "g_eyep_a");
  const Image before = swap(FeatureType::hair, "g_hair_a000");
  const int objects = world().object_count();
  for (const char* eyes : {"g_eyep_b", "g_eyep_a"}) swap(FeatureType::eyeshape, eyes);
  for (const char* hair : {"g_hair_a010", "g_hair_a000"}) swap(FeatureType::hair, hair);
  // Both features end on the items they began with, so a higher count means that a swap left the
  // old part behind.
  EXPECT_EQ(world().object_count(), objects);

  const Image dressed = settled();
  for (const FeatureType type : {FeatureType::hair, FeatureType::eyeshape}) {
    for (const char* item : {"missing", "g_mouth_a001"}) {
      EXPECT_EQ(pixels_changed(dressed, swap(type, item)), 0) << name_of(type) << " " << item;
    }
  }
  EXPECT_EQ(pixels_changed(dressed, swap(static_cast<FeatureType>(999), "g_hair_a010")), 0);
}

TEST_F(AvatarSetup, TheRestIsDressedWhenAnItemIsMissing) {
  json avatar = json::parse(std::ifstream(stock("female")));
  ASSERT_NO_FATAL_FAILURE(show(stock("female")));
  const Image whole = settled();
  // The item that cannot be found stands first, so giving up on it would leave the avatar without
  // all that follows. The null at the end is a second bad entry.
  avatar["feature"].insert(avatar["feature"].begin(), json{{"type", 110}, {"name", "missing"}, {"path", path("")}});
  avatar["feature"].push_back(nullptr);
  ASSERT_NO_FATAL_FAILURE(show(write("avatar.json", avatar.dump())));
  EXPECT_LT(pixels_changed(whole, settled()), 2000);
}

TEST_F(AvatarSetup, AnimationsReportTheirEndAndCanBeStepped) {
  ASSERT_NO_FATAL_FAILURE(show(stock("male")));
  Camera::main()->set_enabled(false);
  Characters::CharacterAnimationPlayer& player = *character->animationPlayer;
  std::vector<std::string> ended;
  player.PlayDefalutRecMsgAnim({&player, [&](const std::string& clip) { ended.push_back(clip); }});
  const float length = player.GetPlayingState()->clip->length;
  // At 60 frames a second, a clip of 2 seconds is looked at after 117 frames, just before its end,
  // and again 30 frames later, when exactly one end must have been reported.
  phone->frames(static_cast<int>(60 * length) - 3);
  EXPECT_THAT(ended, IsEmpty());
  phone->frames(30);
  EXPECT_THAT(ended, ElementsAre("received_message"));

  std::vector<bool> steps;
  player.PlayFrameByFrameFor15FPSOneTime(*player.defaultRecMsgAnim->instantiate().get<Scenario>(),
                                         {&player, [&](bool more) { steps.push_back(more); }}, 15);
  phone->frames(static_cast<int>(60 * length));
  // Each step reports true and the end reports false, so a clip of 2 seconds gives about 30 times
  // true and then false.
  EXPECT_NEAR(std::ranges::count(steps, true), 15 * length, 2);
  EXPECT_FALSE(steps.back());
}

}  // namespace
}  // namespace Zandory
