#include <nlohmann/json.hpp>
#include <set>

#include "phone/content.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "support/host_test.h"
#include "support/near.h"
#include "support/portrait.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

using testing::Contains;

/// The screen is half as large as the photos.
class PhotoAvatar : public HostTest {
 protected:
  std::string photo_of(const std::vector<Sitter>& sitters) {
    const cv::Mat upright = on_sensor(photograph(sitters), 0);
    Image image(portrait_frame);
    image.rgba.assign(upright.datastart, upright.dataend);
    const Bytes png = encode_png(image);
    return write("photo.png", std::string(png.begin(), png.end()));
  }

  void load(const std::string& photo) {
    if (!phone) start();
    phone->bridge.answer("_getTovikaPhotoPath", photo);
    std::exchange(opened_, true) ? phone->send("RenderToPhoto", "updateBgPhoto")
                                 : phone->send("Home", "LoadScene", "Photo Avatar");
  }

  /// How many faces the host is told of.
  int scan(const std::vector<Sitter>& sitters) {
    load(photo_of(sitters));
    const std::optional<Host::Call> count = phone->wait("_orvelTovikaPhotoDetectFaceCount", 50);
    phone->frames(10);
    return count ? std::stoi(count->text(0)) : -1;
  }

  static Host::Point nose_of(const Sitter& sitter) {
    return {sitter.eyes.x / 2, (sitter.eyes.y - sitter.width / 4) / 2};
  }
  static Transform& avatar() { return Singleton::GetInstance().mC1->transform; }

  static void expect_on(const Sitter& sitter) {
    const auto at = [](const char* name) {
      return Vec2(
          Camera::main()->world_to_screen(Singleton::GetInstance().mC1->descendant(name)->transform.position()));
    };
    const Vec2 right = at("eyes_r"), left = at("eyes_l");
    const Vec2 middle = sitter.eyes + Vec2(angle_axis(sitter.roll, {0, 0, 1}) * Vec3(0, -sitter.width / 4, 0));
    EXPECT_THAT(right + left, Near(middle, 0.18f * sitter.width));
    EXPECT_NEAR(glm::degrees(std::atan2(left.y - right.y, left.x - right.x)), sitter.roll, 6);
    EXPECT_NEAR(2 * glm::distance(left, right) / sitter.width, 0.4, 0.08);
  }

 private:
  bool opened_ = false;
};

TEST_F(PhotoAvatar, SitsOnAFaceThatIsTiltedOrNearAnEdge) {
  for (const Sitter& sitter :
       {Sitter{{360, 700}, 240, 15}, Sitter{{360, 700}, 240, -15}, Sitter{{110, 1130}, 150}, Sitter{{360, 200}, 150}}) {
    SCOPED_TRACE(sitter.roll + sitter.eyes.y);
    ASSERT_EQ(scan({sitter}), 1);
    expect_on(sitter);
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(PhotoAvatar, CountsTheFacesAndADoubleTapMovesToAnother) {
  EXPECT_EQ(scan({}), 0);
  std::vector<Sitter> six;
  for (int i = 0; i < 6; ++i) six.push_back({{190 + i % 2 * 340, 260 + i / 2 * 400}, 130});
  EXPECT_EQ(scan(six), 6);

  const std::vector<Sitter> two{{{200, 1000}, 160}, {{500, 400}, 160}};
  ASSERT_EQ(scan(two), 2);
  const Sitter& other = two[Camera::main()->world_to_screen(avatar().position()).y > 320];
  EXPECT_TRUE(Object::find("Guide"));
  phone->double_tap(nose_of(other));
  phone->frames(20);
  expect_on(other);
  EXPECT_FALSE(Object::find("Guide"));
}

TEST_F(PhotoAvatar, FingersMoveTurnAndScaleItWithinLimits) {
  const Sitter sitter{{360, 760}, 380};
  ASSERT_EQ(scan({sitter}), 1);
  const Host::Point nose = nose_of(sitter), aside{nose.x + 90, nose.y};
  const Vec3 home = avatar().local_position;
  const float yaw = avatar().local_euler().y;

  phone->pinch(nose, 40, 140);
  EXPECT_EQ(avatar().local_scale.x, 160);
  phone->pinch(nose, 140, 20);
  EXPECT_EQ(avatar().local_scale.x, 80);
  for (const int moves : {0, 1}) {
    phone->bridge.answer("_bMovePotionNow", moves);
    for (int stroke = 0; stroke < 4; ++stroke) phone->drag(nose, aside);
  }
  EXPECT_NEAR(avatar().local_euler().y, yaw - 50, 0.1);
  EXPECT_NEAR(avatar().local_position.x, home.x + home.z / 500 * 150, 0.1);
}

TEST_F(PhotoAvatar, ASearchThatIsOvertakenOrLeftBehindIsDropped) {
  load(photo_of({Sitter{}}));
  phone->frames(20);
  EXPECT_EQ(scan({}), 0);

  load(write("cut.png", read(photo_of({})).substr(0, 200)));
  phone->frames(20);
  EXPECT_THAT(faults, ElementsAre(HasSubstr("AutoLoadImageFromLocal Path is error")));

  load(photo_of({Sitter{}}));
  phone->frames(17);
  new_calls();
  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  phone->stop();
  EXPECT_THAT(new_calls(), testing::Not(Contains(HasSubstr("FaceCount"))));
}

class PosedPicture : public HostTest {
 protected:
  /// The result code.
  std::string render(const nlohmann::json& changes) {
    nlohmann::json request = {{"jsonPath", Host::content_folder() / "avatars/female.json"},
                              {"bundlePath", Host::content_in("poses").at(0)},
                              {"savePath", path("sticker.png")},
                              {"renderWidth", 96},
                              {"renderHeight", 128}};
    if (!changes.is_null()) request.update(changes);
    phone->send("TovikaPhotoRenderComponent", "NativeRenderQuibPhoto", changes.is_null() ? "" : request.dump());
    const std::optional<Host::Call> result = phone->wait("_orvelRenderTovikaPhotoResult");
    return result ? result->text(0) : "no answer";
  }

  void SetUp() override { ASSERT_TRUE(open("Home", "_loadSceneComplete")); }
};

TEST_F(PosedPicture, IsFramedOnATransparentGroundAndDiffersForEachPose) {
  std::set<Bytes> pictures;
  for (const auto& pose : Host::content_in("poses")) {
    SCOPED_TRACE(pose);
    ASSERT_EQ(render({{"bundlePath", pose}}), "0");
    const Image picture = decode_image(read_file(path("sticker.png")));
    ASSERT_EQ(picture.size, (Size{96, 128}));
    EXPECT_EQ(picture.pixel(48, 64).a, 1);
    for (int y = 0; y < 128; ++y) ASSERT_EQ(picture.pixel(0, y).a + picture.pixel(95, y).a, 0);
    EXPECT_TRUE(pictures.insert(picture.rgba).second);
  }
}

TEST_F(PosedPicture, IsNotShiftedByAPlacementOnAPhoto) {
  ASSERT_EQ(render(nlohmann::json::object()), "0");
  const Bytes expected = read_file(path("sticker.png"));
  ASSERT_EQ(render({{"savePath", path("sticker.png/a.png")}}), "103");  // This leaves the avatar active.
  Singleton::GetInstance().bNotRenderPetrula = true;
  Singleton::GetInstance().updateRenderFinish(true);
  ASSERT_EQ(render(nlohmann::json::object()), "0");
  EXPECT_TRUE(read_file(path("sticker.png")) == expected);
}

TEST_F(PosedPicture, AnswersEachFailureWithItsCodeAndGoesOn) {
  const std::string junk = write("junk", "{ neither");
  const std::pair<nlohmann::json, const char*> cases[] = {
      {{{"jsonPath", junk}}, "101"},
      {{{"bundlePath", junk}}, "102"},
      {{{"savePath", junk + "/a.png"}}, "103"},
      {{{"renderWidth", 4097}}, "103"},
      {nullptr, "104"},
      {nlohmann::json::object(), "0"},
  };
  for (const auto& [changes, code] : cases) EXPECT_EQ(render(changes), code) << changes;
}

}  // namespace
}  // namespace Zandory
