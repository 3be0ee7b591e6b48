// Puts the avatar on outside photos in "Photo Avatar" and measures how near its face comes to the face it sits on.
//
//   photo-placement [--shots FOLDER] [SAMPLES [PHOTO...]]
//
// SAMPLES holds photos/. Without PHOTO names, every photo there is tried, on a screen of 720x1280 and of 1080x2340.
// The faces as drawn are those that dlib's detector finds in the photo as the screen shows it; the avatar's face is
// the point midway between its eyes and its mouth, projected through the scene's camera. The aim is that point within
// 15% of the face's width of the centre of the face's rectangle; a photo without people must get no avatar and a count
// of 0. Beside it stands the offset from the person's own point midway between the eyes and the mouth, by dlib's
// landmarks, which the rectangle does not follow exactly. --shots writes each screen to FOLDER/PHOTO_WxH.png. The exit
// status is 2 when an aim is missed.
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

#include "phone/graphics.h"
#include "phone/phone.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "tracking/photo/shown_photo.h"
#include "tracking/singleton.h"

namespace {

namespace fs = std::filesystem;
using namespace Zandory;

constexpr float aim = 0.15f;

/// A face as the screen shows it, in screen pixels from the bottom left.
struct Drawn {
  /// Of dlib's rectangle.
  Vec2 centre;
  float width;
  /// Midway between the eyes and the mouth, by dlib's landmarks.
  Vec2 own;
};

/// dlib's faces in the photo as shown at `shown`'s scale, found in a picture of twice that size so that faces of
/// the smallest that a person can still tap are found too.
std::vector<Drawn> faces_as_drawn(const Image& photo, const ShownPhoto& shown) {
  const float scale = shown.scale() * 2;
  dlib::array2d<unsigned char> grey(static_cast<long>(photo.size.height * scale),
                                    static_cast<long>(photo.size.width * scale));
  for (long row = 0; row < grey.nr(); ++row) {
    const int y = std::min(static_cast<int>(row / scale), photo.size.height - 1);
    for (long column = 0; column < grey.nc(); ++column) {
      const int x = std::min(static_cast<int>(column / scale), photo.size.width - 1);
      const std::uint8_t* pixel = &photo.rgba[4 * ((photo.size.height - 1 - y) * photo.size.width + x)];
      grey[row][column] = static_cast<unsigned char>((pixel[0] + pixel[1] + pixel[2]) / 3);
    }
  }
  static dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
  static const dlib::shape_predictor landmarks = [] {
    dlib::shape_predictor model;
    dlib::deserialize(LANDMARK_MODEL) >> model;
    return model;
  }();
  std::vector<Drawn> faces;
  const Vec2 corner = (shown.screen - shown.photo * shown.scale()) / 2.0f;
  const auto on_screen = [&](Vec2 point) {
    return corner + Vec2(point.x / 2, shown.photo.y * shown.scale() - point.y / 2);
  };
  for (const dlib::rectangle& face : detector(grey)) {
    const dlib::full_object_detection shape = landmarks(grey, face);
    const auto mean = [&](int first, int last) {
      Vec2 sum(0);
      for (int i = first; i <= last; ++i) sum += Vec2(shape.part(i).x(), shape.part(i).y());
      return sum / static_cast<float>(last - first + 1);
    };
    faces.push_back({on_screen(Vec2(face.left() + face.right(), face.top() + face.bottom()) / 2.0f),
                     face.width() / 2.0f, on_screen((mean(36, 47) + mean(48, 67)) / 2.0f)});
  }
  return faces;
}

/// The avatar's face on the screen.
struct Worn {
  /// Midway between its eyes and its mouth.
  Vec2 centre;
  /// From eye to eye.
  float eyes_apart;
};

/// None when there is no avatar in sight.
std::optional<Worn> avatar_face() {
  const Ref<Object> avatar = Singleton::GetInstance().mC1;
  if (!avatar || glm::length(avatar->transform.position()) > 5000) return {};
  const Ref<Object> left = avatar->descendant("eyes_l"), right = avatar->descendant("eyes_r");
  const Ref<Object> teeth = avatar->descendant("teeth");
  if (!left || !right || !teeth || !teeth->get<Renderer>()) return {};
  const auto on_screen = [](Vec3 point) { return Vec2(Camera::main()->world_to_screen(point)); };
  const Vec3 eyes = (left->transform.position() + right->transform.position()) / 2.0f;
  const Vec3 mouth = teeth->get<Renderer>()->bounds().center();
  return Worn{on_screen((eyes + mouth) / 2.0f),
              glm::distance(on_screen(left->transform.position()), on_screen(right->transform.position()))};
}

struct Outcome {
  int missed = 0;
  int tried = 0;
};

void try_photo(Host::Phone& phone, bool first, const fs::path& photo, const fs::path& shots, Outcome& outcome) {
  phone.bridge.answer("_getTovikaPhotoPath", photo.string());
  first ? phone.send("Home", "LoadScene", "Photo Avatar") : phone.send("RenderToPhoto", "updateBgPhoto");
  const std::optional<Host::Call> reported = phone.wait("_orvelTovikaPhotoDetectFaceCount", 60);
  phone.frames(10);
  const int count = reported ? std::stoi(reported->text(0)) : -1;
  const std::string name = photo.stem().string(),
                    screen = fmt::format("{}x{}", phone.screen.width, phone.screen.height);
  if (!shots.empty()) phone.screen.save(shots / (name + "_" + screen + ".png"));

  const Image picture = decode_photo(read_file(photo));
  const ShownPhoto shown{{picture.size.width, picture.size.height}, {phone.screen.width, phone.screen.height}};
  const std::vector<Drawn> faces = faces_as_drawn(picture, shown);
  const std::optional<Worn> avatar = avatar_face();
  ++outcome.tried;

  std::string reading;
  bool held;
  if (name.starts_with("no_person")) {
    held = count == 0 && !avatar;
    reading = fmt::format("avatar {}", avatar ? "shown" : "none");
  } else if (!avatar || faces.empty()) {
    held = false;
    reading = avatar ? "no face drawn" : "no avatar";
  } else {
    const Drawn& face = *std::ranges::min_element(
        faces, {}, [&](const Drawn& f) { return glm::distance(f.centre, avatar->centre) / f.width; });
    const Vec2 offset = (avatar->centre - face.centre) / face.width;
    held = glm::length(offset) <= aim;
    const float from_own = glm::distance(avatar->centre, face.own) / face.width;
    reading = fmt::format(
        "offset {:5.1f}% (right {:+5.1f}%, up {:+5.1f}%; {:4.1f}% from its own) of a face {:4.0f} wide, eyes {:3.0f}% "
        "apart",
        100 * glm::length(offset), 100 * offset.x, 100 * offset.y, 100 * from_own, face.width,
        100 * avatar->eyes_apart / face.width);
  }
  outcome.missed += !held;
  fmt::print("{:<30} {:>9}  count {:>2} (drawn {:>2})  {:<98} {}\n", name, screen, count, faces.size(), reading,
             held ? "holds" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  fs::path shots;
  if (arguments.size() >= 2 && arguments[0] == "--shots") {
    shots = arguments[1];
    arguments.erase(arguments.begin(), arguments.begin() + 2);
    fs::create_directories(shots);
  }
  const fs::path samples = arguments.empty() ? fs::path(ZANDORY_SAMPLES) : fs::path(arguments[0]);
  if (!fs::is_directory(samples / "photos")) {
    fmt::print("No photos at {}: skipped.\n", (samples / "photos").string());
    return 0;
  }
  std::vector<fs::path> photos;
  if (arguments.size() > 1) {
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name)
      photos.push_back(samples / "photos" / *name);
  } else {
    for (const auto& entry : fs::directory_iterator(samples / "photos")) photos.push_back(entry.path());
    std::ranges::sort(photos);
  }

  const fs::path data = fs::temp_directory_path() / fmt::format("photo-placement-{}", getpid());
  Host::HeadlessContext context;
  Outcome outcome;
  for (const auto& [width, height] : {std::pair(720, 1280), std::pair(1080, 2340)}) {
    Host::Phone phone(
        {.data = data, .width = width, .height = height, .log = [](ZandorySeverity, const std::string&) {}});
    phone.start();
    bool first = true;
    for (const fs::path& photo : photos) try_photo(phone, std::exchange(first, false), photo, shots, outcome);
    phone.stop();
  }
  fs::remove_all(data);
  fmt::print("{} of {} hold the aim.\n", outcome.tried - outcome.missed, outcome.tried);
  return outcome.missed ? 2 : 0;
}
