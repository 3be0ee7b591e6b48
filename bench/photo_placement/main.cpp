// Puts the avatar on outside photos in "Photo Avatar", checks that the host is told of every face that the screen
// shows, and measures how near the avatar's face comes to the face it sits on.
//
//   photo-placement [--shots FOLDER] [SAMPLES [PHOTO...]]
//
// SAMPLES holds photos/. Without PHOTO names, every file there is tried, on a screen of 720x1280 and of 1080x2340.
// The faces drawn are found here, apart from the engine's own search, sizing and orientation: a photo is shown whole,
// as large as the screen allows and in the middle, and a face that a person can see and tap there is at least a
// sixteenth of the screen's shorter side wide. dlib's plain detector searches the whole photo, laid over the screen's
// black and resized smoothly so that such a face is as wide as the detector's window, 80 pixels. It searches the stored
// pixels in each of the four quarter turns: the turn with the most faces is upright, and a photo that the screen shows
// in a turn with fewer is a miss that says so. A photo holds when the host's count equals the faces drawn and the
// avatar's face, the point midway between its eyes and its mouth projected through the scene's camera, lies within 15%
// of a face's width of the centre of the nearest face's rectangle. A photo without people must get no avatar and a
// count of 0, whatever the detector takes for a face there, and so must a file that is no picture, which is named as
// such. Beside the offset stands the offset from the person's own point midway between the eyes and the mouth, by
// dlib's landmarks, which the rectangle does not follow exactly. --shots writes each screen to FOLDER/PHOTO_WxH.png.
// The exit status is 2 when a photo does not hold, or for bad usage.
#define DLIB_JPEG_SUPPORT
#define DLIB_PNG_SUPPORT
#include <dlib/image_io.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/image_transforms.h>
#include <fmt/core.h>

#include <array>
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
#include "tracking/singleton.h"

namespace {

namespace fs = std::filesystem;
using namespace Zandory;
using Grey = dlib::array2d<unsigned char>;

constexpr float aim = 0.15f;
/// dlib's frontal detector finds no face narrower than its window.
constexpr float detector_window = 80;

/// The smallest face that a person can see and tap on a screen of this size, in its pixels.
float smallest_tappable(Vec2 screen) { return std::min(screen.x, screen.y) / 16; }

/// By dlib's own reading of the file, for one that the engine refuses: what another decoder shows is a picture.
std::optional<Image> read_by_dlib(const fs::path& file) {
  dlib::array2d<dlib::rgb_alpha_pixel> read;
  try {
    dlib::load_image(read, file.string());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  Image image({static_cast<int>(read.nc()), static_cast<int>(read.nr())});
  for (long row = 0; row < read.nr(); ++row) {
    for (long column = 0; column < read.nc(); ++column) {
      const dlib::rgb_alpha_pixel& pixel = read[row][column];
      std::uint8_t* to = &image.rgba[4 * ((read.nr() - 1 - row) * read.nc() + column)];
      to[0] = pixel.red, to[1] = pixel.green, to[2] = pixel.blue, to[3] = pixel.alpha;
    }
  }
  return image;
}

/// Top row first, laid over black.
Grey grey_of(const Image& picture) {
  Grey grey(picture.size.height, picture.size.width);
  for (long row = 0; row < grey.nr(); ++row) {
    const std::uint8_t* pixel = &picture.rgba[4 * (picture.size.height - 1 - row) * picture.size.width];
    for (long column = 0; column < grey.nc(); ++column, pixel += 4) {
      grey[row][column] = static_cast<unsigned char>((pixel[0] + pixel[1] + pixel[2]) * pixel[3] / (3 * 255));
    }
  }
  return grey;
}

/// Turned `quarters` quarter turns clockwise.
Grey turned(const Grey& stored, int quarters) {
  const long height = stored.nr(), width = stored.nc();
  Grey out(quarters % 2 ? width : height, quarters % 2 ? height : width);
  for (long row = 0; row < out.nr(); ++row) {
    for (long column = 0; column < out.nc(); ++column) {
      switch (quarters) {
        case 1: out[row][column] = stored[height - 1 - column][row]; break;
        case 2: out[row][column] = stored[height - 1 - row][width - 1 - column]; break;
        case 3: out[row][column] = stored[column][width - 1 - row]; break;
        default: out[row][column] = stored[row][column]; break;
      }
    }
  }
  return out;
}

/// Resized smoothly: halved by dlib's pyramid while that stays larger, then interpolated.
Grey resized(const Grey& picture, long width, long height) {
  Grey smaller;
  const Grey* from = &picture;
  dlib::pyramid_down<2> halve;
  while (from->nc() / 2 >= width && from->nr() / 2 >= height) {
    Grey half;
    halve(*from, half);
    smaller.swap(half);
    from = &smaller;
  }
  Grey out(std::max(1L, height), std::max(1L, width));
  dlib::resize_image(*from, out);
  return out;
}

/// A face as the screen shows it, in screen pixels from the bottom left.
struct Drawn {
  /// Of dlib's rectangle.
  Vec2 centre;
  float width;
  /// Midway between the eyes and the mouth, by dlib's landmarks.
  Vec2 own;
};

/// One turn of the photo as this screen would show it, and dlib's faces in it.
struct Turn {
  Vec2 size;
  /// Screen pixels to one of the photo's, and where its bottom left corner lies on the screen.
  float scale;
  Vec2 corner;
  Grey searched;
  std::vector<Drawn> faces;

  /// From a point of the searched picture, counted from its top left, to the screen.
  Vec2 on_screen(Vec2 point) const {
    const Vec2 in_photo = point * size / Vec2(searched.nc(), searched.nr());
    return corner + Vec2(in_photo.x, size.y - in_photo.y) * scale;
  }
};

Turn search(const Grey& stored, int quarters, Vec2 screen) {
  static dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
  static const dlib::shape_predictor landmarks = [] {
    dlib::shape_predictor model;
    dlib::deserialize(LANDMARK_MODEL) >> model;
    return model;
  }();
  const Grey upright = turned(stored, quarters);
  Turn turn{Vec2(upright.nc(), upright.nr())};
  turn.scale = std::min(screen.x / turn.size.x, screen.y / turn.size.y);
  turn.corner = (screen - turn.size * turn.scale) / 2.0f;
  const float enlarged = turn.scale * detector_window / smallest_tappable(screen);
  turn.searched = resized(upright, std::lround(turn.size.x * enlarged), std::lround(turn.size.y * enlarged));
  const float to_screen = turn.scale * turn.size.x / static_cast<float>(turn.searched.nc());
  for (const dlib::rectangle& face : detector(turn.searched)) {
    const dlib::full_object_detection shape = landmarks(turn.searched, face);
    const auto mean = [&](int first, int last) {
      Vec2 sum(0);
      for (int i = first; i <= last; ++i) sum += Vec2(shape.part(i).x(), shape.part(i).y());
      return sum / static_cast<float>(last - first + 1);
    };
    turn.faces.push_back({turn.on_screen(Vec2(face.left() + face.right() + 1, face.top() + face.bottom() + 1) / 2.0f),
                          face.width() * to_screen, turn.on_screen((mean(36, 47) + mean(48, 67)) / 2.0f)});
  }
  return turn;
}

/// How far the screen's grey differs from the turn's, cell by cell of a grid over where the turn would be shown.
float difference(const Turn& turn, const std::vector<std::uint8_t>& screen, Size screen_size) {
  constexpr int cells = 12;
  const auto screen_grey = [&](int x, int y) {
    const std::uint8_t* pixel = &screen[4 * (std::size_t(y) * screen_size.width + x)];
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0f;
  };
  float total = 0;
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      // The cell's mean on the screen and in the searched picture, sampled alike.
      float on_screen = 0, in_photo = 0;
      constexpr int samples = 8;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          const Vec2 at((cx + (sx + 0.5f) / samples) / cells, (cy + (sy + 0.5f) / samples) / cells);
          const Vec2 point = at * Vec2(turn.searched.nc(), turn.searched.nr());
          const Vec2 pixel = turn.on_screen(point);
          on_screen += screen_grey(std::clamp(static_cast<int>(pixel.x), 0, screen_size.width - 1),
                                   std::clamp(static_cast<int>(pixel.y), 0, screen_size.height - 1));
          in_photo += turn.searched[std::min(static_cast<long>(point.y), turn.searched.nr() - 1)]
                                   [std::min(static_cast<long>(point.x), turn.searched.nc() - 1)];
        }
      }
      total += std::abs(on_screen - in_photo) / (samples * samples);
    }
  }
  return total / (cells * cells);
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

  std::optional<Image> stored;
  std::string reading;
  try {
    stored = decode_image(read_file(photo));  // As stored: the turns below find which way is up.
  } catch (const std::exception& error) {
    reading = fmt::format("cannot be decoded: {}", error.what());
    stored = read_by_dlib(photo);
  }
  std::vector<Drawn> faces;
  std::optional<std::string> misturned;
  if (stored) {
    const Vec2 screen_size(phone.screen.width, phone.screen.height);
    const Grey grey = grey_of(*stored);
    std::array<Turn, 4> turns;
    for (int quarters = 0; quarters < 4; ++quarters) turns[quarters] = search(grey, quarters, screen_size);
    const auto upright = std::ranges::max_element(turns, {}, [](const Turn& turn) { return turn.faces.size(); });
    faces = upright->faces;
    // Which turn the screen shows, unless the engine refused the file and shows none.
    const std::vector<std::uint8_t> pixels = phone.screen.pixels();
    const auto shown = std::ranges::min_element(turns, {}, [&](const Turn& turn) {
      return difference(turn, pixels, {phone.screen.width, phone.screen.height});
    });
    if (reading.empty() && shown->faces.size() < upright->faces.size()) {
      misturned = fmt::format("shown turned {} degrees clockwise from upright, which shows {} faces",
                              90 * ((shown - upright + 4) % 4), upright->faces.size());
    } else if (reading.empty()) {
      faces = shown->faces;
    }
  }
  const std::optional<Worn> avatar = avatar_face();
  ++outcome.tried;

  bool held = count == std::ssize(faces);
  if (misturned) {
    held = false;
    reading = *misturned;
  } else if (!stored || faces.empty()) {
    held = held && !avatar;
    if (stored && reading.empty()) reading = fmt::format("avatar {}", avatar ? "shown" : "none");
  } else if (!reading.empty()) {
    held = false;
    reading += ", which dlib reads";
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
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name) {
      photos.push_back(samples / "photos" / *name);
      if (!fs::is_regular_file(photos.back())) {
        fmt::print(stderr, "photo-placement: there is no photo {}\n", photos.back().string());
        return 2;
      }
    }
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
