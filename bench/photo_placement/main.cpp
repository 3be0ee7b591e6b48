// Puts the avatar on outside photos in "Photo Avatar", checks that the host is told of every face that the screen
// shows, and measures how near the avatar's face comes to the face it sits on.
//
//   photo-placement [--shots FOLDER] [SAMPLES [PHOTO...]]
//
// SAMPLES holds photos/. Without PHOTO names, every file there is tried, on a screen of 720x1280 and of 1080x2340.
// The faces as drawn are those that dlib's plain detector finds in the photo as the screen shows it, laid over the
// screen's black, and enlarged so that the smallest face that a person can see and tap, a sixteenth of the screen's
// width, is as large as the smallest that the detector finds. A photo holds when the host's count equals the faces
// drawn and the avatar's face, the point midway between its eyes and its mouth projected through the scene's camera,
// lies within 15% of a face's width of the centre of the nearest face's rectangle. A photo without people must get no
// avatar and a count of 0, whatever the detector takes for a face there, and so must a file that is no picture, which
// is named as such. Beside the offset stands the offset from the person's own point midway between the eyes and the
// mouth, by dlib's landmarks, which the rectangle does not follow exactly. --shots writes each screen to
// FOLDER/PHOTO_WxH.png. The exit status is 2 when a photo does not hold, or for bad usage.
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>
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

/// dlib's faces in the photo, searched at the scale that `shown` gives the engine's search.
std::vector<Drawn> faces_as_drawn(const Image& photo, const ShownPhoto& shown) {
  const float scale = shown.search_scale(80);
  dlib::array2d<unsigned char> grey(std::lround(photo.size.height * scale), std::lround(photo.size.width * scale));
  for (long row = 0; row < grey.nr(); ++row) {
    const int y = std::min(static_cast<int>(row / scale), photo.size.height - 1);
    for (long column = 0; column < grey.nc(); ++column) {
      const int x = std::min(static_cast<int>(column / scale), photo.size.width - 1);
      const std::uint8_t* pixel = &photo.rgba[4 * ((photo.size.height - 1 - y) * photo.size.width + x)];
      grey[row][column] = static_cast<unsigned char>((pixel[0] + pixel[1] + pixel[2]) * pixel[3] / (3 * 255));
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
  const float to_screen = shown.scale() / scale;
  const auto on_screen = [&](Vec2 point) {
    return corner + Vec2(point.x * to_screen, shown.photo.y * shown.scale() - point.y * to_screen);
  };
  for (const dlib::rectangle& face : detector(grey)) {
    const dlib::full_object_detection shape = landmarks(grey, face);
    const auto mean = [&](int first, int last) {
      Vec2 sum(0);
      for (int i = first; i <= last; ++i) sum += Vec2(shape.part(i).x(), shape.part(i).y());
      return sum / static_cast<float>(last - first + 1);
    };
    faces.push_back({on_screen(Vec2(face.left() + face.right(), face.top() + face.bottom()) / 2.0f),
                     face.width() * to_screen, on_screen((mean(36, 47) + mean(48, 67)) / 2.0f)});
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

  std::optional<Image> picture;
  std::string reading;
  try {
    picture = decode_photo(read_file(photo));
  } catch (const std::exception& error) {
    reading = fmt::format("cannot be decoded: {}", error.what());
  }
  std::vector<Drawn> faces;
  if (picture) {
    const ShownPhoto shown{{picture->size.width, picture->size.height}, {phone.screen.width, phone.screen.height}};
    faces = faces_as_drawn(*picture, shown);
  }
  const std::optional<Worn> avatar = avatar_face();
  ++outcome.tried;

  bool held = count == std::ssize(faces);
  if (!picture || faces.empty()) {
    held = held && !avatar;
    if (picture) reading = fmt::format("avatar {}", avatar ? "shown" : "none");
  } else if (!avatar) {
    held = false;
    reading = "no avatar";
  } else {
    const Drawn& face = *std::ranges::min_element(
        faces, {}, [&](const Drawn& f) { return glm::distance(f.centre, avatar->centre) / f.width; });
    const Vec2 offset = (avatar->centre - face.centre) / face.width;
    held = held && glm::length(offset) <= aim;
    const float from_own = glm::distance(avatar->centre, face.own) / face.width;
    reading = fmt::format(
        "offset {:5.1f}% (right {:+5.1f}%, up {:+5.1f}%; {:4.1f}% from its own) of a face {:4.0f} wide, eyes {:3.0f}% "
        "apart",
        100 * glm::length(offset), 100 * offset.x, 100 * offset.y, 100 * from_own, face.width,
        100 * avatar->eyes_apart / face.width);
  }
  // What the detector takes for a face there is no person's, and gets no avatar.
  if (name.starts_with("no_person")) held = count == 0 && !avatar;
  outcome.missed += !held;
  fmt::print("{:<30} {:>9}  count {:>2} (drawn {:>2})  {:<98} {}\n", name, screen, count, faces.size(), reading,
             held ? "holds" : "MISSED");
}

}  // namespace

constexpr const char* usage = R"(Usage: photo-placement [--shots FOLDER] [SAMPLES [PHOTO...]]

Opens each photo of SAMPLES/photos (or only the PHOTO files named) in "Photo Avatar" on a 720x1280 and a 1080x2340
screen, and prints for each the faces the host was told of against the faces the screen shows, and how far the
avatar's face lies from the face it sits on. The exit status is 2 when a photo does not hold.

  --shots FOLDER  write each screen to FOLDER/PHOTO_WxH.png
  --help          print this and stop
)";

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  fs::path shots;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      fmt::print("{}", usage);
      return 0;
    }
    if (argument == "--shots") {
      if (i + 1 == argc) {
        fmt::print(stderr, "photo-placement: --shots needs a folder (--help gives the usage)\n");
        return 2;
      }
      shots = argv[++i];
    } else if (argument.starts_with("-")) {
      fmt::print(stderr, "photo-placement: unknown option {} (--help gives the usage)\n", argument);
      return 2;
    } else {
      arguments.push_back(argument);
    }
  }
  const fs::path samples = arguments.empty() ? fs::path(ZANDORY_SAMPLES) : fs::path(arguments[0]);
  if (!fs::is_directory(samples / "photos")) {
    fmt::print(stderr, "photo-placement: no photos at {}\n", (samples / "photos").string());
    return 2;
  }
  std::vector<fs::path> photos;
  if (arguments.size() > 1) {
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name)
      photos.push_back(samples / "photos" / *name);
  } else {
    for (const auto& entry : fs::directory_iterator(samples / "photos")) photos.push_back(entry.path());
    std::ranges::sort(photos);
  }

  if (!shots.empty()) fs::create_directories(shots);
  const fs::path data = fs::temp_directory_path() / fmt::format("photo-placement-{}", getpid());
  // The phone's data folder goes whatever becomes of the run.
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> remove_data(&data, [](const fs::path* folder) {
    std::error_code ignored;
    fs::remove_all(*folder, ignored);
  });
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
  fmt::print("{} of {} hold.\n", outcome.tried - outcome.missed, outcome.tried);
  return outcome.missed ? 2 : 0;
}
