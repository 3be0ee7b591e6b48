// Reads clips of other people's faces through the tracker and measures what it reads against a second tracker's
// reading of the same frames, which lies beside each clip as reference/CLIP.csv.
//
//   strangers [--frames FOLDER] [SAMPLES [CLIP...]]
//
// SAMPLES holds clips/ and reference/. Without CLIP names, every clip that has a reference is read. --frames writes
// what the tracker read in each frame to FOLDER/CLIP.csv, to find moments by. The exit status is 2 when an aim is
// missed, else 1 when a clip or its reference cannot be read or measures nothing: that clip has a row that says why,
// and the rest go on. Nothing measured is no pass.
#include <zandory/faceplugin.h>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/device/video_reader.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;
using namespace Zandory;

/// One frame as a tracker read it. Angles are degrees in the picture's terms: yaw grows as the face turns towards the
/// picture's right, pitch as it looks up, roll as it turns anticlockwise. Left and right are the person's own.
struct Reading {
  std::optional<Vec3> turn;  ///< Yaw, pitch, roll; none when no face was found.
  float left_eye = 0, right_eye = 0;
  float mouth = 0;
};

/// Of the second tracker: each eye's lid gap over its width, and the lip gap against the face's height, 0 to 100.
std::vector<Reading> read_reference(const fs::path& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::vector<Reading> frames;
  while (std::getline(file, line)) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    cells.resize(8);
    Reading reading;
    try {
      if (cells[1] != "0" && !cells[2].empty()) {
        reading.turn = Vec3(std::stof(cells[2]), std::stof(cells[3]), std::stof(cells[4]));
        reading.left_eye = std::stof(cells[5]);
        reading.right_eye = std::stof(cells[6]);
        reading.mouth = std::stof(cells[7]);
      }
    } catch (const std::logic_error&) {
      throw std::runtime_error(fmt::format("{} has no numbers in its line {}", path.string(), frames.size() + 2));
    }
    frames.push_back(reading);
  }
  if (frames.empty()) throw std::runtime_error(path.string() + " has no frames");
  return frames;
}

/// Of this tracker: the eyes are its blinks, the mouth its jaw_open.
Reading read_tracker() {
  Reading reading;
  if (trk_IsTracking() < 1) return reading;
  float rotation[4], position[3], expression[TRK_EXPRESSION_COUNT];
  trk_GetFaceInfo(0, rotation, 4, "rotation");
  trk_GetFaceInfo(0, position, 3, "translation");
  trk_GetFaceInfo(0, expression, TRK_EXPRESSION_COUNT, "expression_with_tongue");
  // Axes x right, y up and z away from the camera; a head at rest looks along -z. A head off to one side that looks at
  // the camera shows the picture its face straight on, so the turn that the picture shows is the one from the line of
  // sight to the eyes, which lie 60 above and 83 in front of the neck.
  const Quat head(rotation[3], rotation[0], rotation[1], rotation[2]);
  const Vec3 eyes = Vec3(position[0], position[1], position[2]) + head * Vec3(0, 60, -83);
  const Quat turn = glm::inverse(Quat(Vec3(0, 0, 1), glm::normalize(eyes))) * head;
  const Vec3 ahead = turn * Vec3(0, 0, -1), across = turn * Vec3(1, 0, 0);
  reading.turn = glm::degrees(Vec3(std::atan2(ahead.x, -ahead.z), std::atan2(ahead.y, std::hypot(ahead.x, ahead.z)),
                                   std::atan2(across.y, across.x)));
  reading.left_eye = expression[TRK_blink_l];
  reading.right_eye = expression[TRK_blink_r];
  reading.mouth = expression[TRK_jaw_open];
  return reading;
}

/// Every frame of the video, once, in order.
std::vector<Reading> track(const fs::path& clip, size_t frames) {
  ClearImages();
  VideoReader video(clip.string());
  const Size size = video.size();
  std::vector<std::uint32_t> pixels, bottom_first(static_cast<size_t>(size.width) * size.height);
  std::vector<Reading> read;
  double time = 0;
  while (read.size() < frames) {
    if (!read.empty()) {
      // The reader has no frame count of its own: it is stepped until the next frame shows.
      for (const double given_up = time + 10; !video.advance(time += 0.001);) {
        if (time > given_up) throw std::runtime_error(clip.string() + " shows no further frame");
      }
    }
    video.draw(size, pixels);
    for (int row = 0; row < size.height; ++row) {
      std::copy_n(pixels.begin() + static_cast<long>(row) * size.width, size.width,
                  bottom_first.begin() + static_cast<long>(size.height - 1 - row) * size.width);
    }
    SetImage(bottom_first.data(), 0, 0, size.width, size.height);
    trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
    read.push_back(read_tracker());
  }
  return read;
}

std::optional<float> correlation(const std::vector<std::pair<float, float>>& pairs) {
  if (pairs.size() < 3) return std::nullopt;
  double x = 0, y = 0;
  for (const auto& [a, b] : pairs) x += a, y += b;
  x /= static_cast<double>(pairs.size());
  y /= static_cast<double>(pairs.size());
  double xy = 0, xx = 0, yy = 0;
  for (const auto& [a, b] : pairs) xy += (a - x) * (b - y), xx += (a - x) * (a - x), yy += (b - y) * (b - y);
  if (xx <= 0 || yy <= 0) return std::nullopt;
  return static_cast<float>(xy / std::sqrt(xx * yy));
}

/// A measure, the aim it must reach, and whether it is a share of frames that must stay at most that.
struct Figure {
  std::optional<float> value;
  float aim = 0;
  bool at_most = false;
  int frames = 0;

  bool fails() const { return value && (at_most ? *value > aim : *value < aim); }
  std::string text(bool share) const {
    if (!value) return "-";
    const std::string shown =
        share ? fmt::format("{:.1f}% of {}", 100 * *value, frames) : fmt::format("{:.2f}", *value);
    return shown + (fails() ? " !" : "");
  }
};

struct Share {
  int of = 0, hit = 0;
  void count(bool is_hit) { ++of, hit += is_hit; }
  /// Under `fewest` frames the share is shown, but no aim applies.
  Figure figure(float aim, bool at_most, int fewest = 1) const {
    if (!of) return {};
    return {static_cast<float>(hit) / static_cast<float>(of), of >= fewest ? aim : at_most ? 1.0f : 0.0f, at_most, of};
  }
};

struct Row {
  std::string clip;
  Figure blinks, winks, blink_winks, jaw, wide;
  std::array<Figure, 3> turns;
  int lost = 0, faces = 0;

  bool fails() const {
    return blinks.fails() || winks.fails() || blink_winks.fails() || jaw.fails() || wide.fails() || lost > 0 ||
           std::ranges::any_of(turns, &Figure::fails);
  }
};

/// The clips on which the jaw must follow the mouth closely, and open wide with it: they are about mouths that talk. On
/// the others the widest mouths are grins over shut teeth.
const std::set<std::string> talking{"talking_woman", "speaking_outdoors", "child", "open_mouth", "glasses_head_turns"};

Row measure(const std::string& clip, const std::vector<Reading>& ours, const std::vector<Reading>& theirs) {
  Row row{.clip = clip};
  Share open, winks, blinks, wide;
  std::vector<std::pair<float, float>> mouths;
  std::array<std::vector<std::pair<float, float>>, 3> turns;
  Vec3 least(1e9f), most(-1e9f);
  for (size_t frame = 0; frame < theirs.size(); ++frame) {
    const Reading &their = theirs[frame], &our = ours[frame];
    if (!their.turn) continue;
    ++row.faces;
    if (!our.turn) {
      ++row.lost;
      continue;
    }
    if (their.left_eye >= 0.25f && their.right_eye >= 0.25f) open.count(std::max(our.left_eye, our.right_eye) > 0.5f);
    // One eye at most half as open as the other, which is open enough to tell.
    const float wider = std::max(their.left_eye, their.right_eye);
    if (wider >= 0.1f && std::min(their.left_eye, their.right_eye) < wider / 2) {
      const float shut_more =
          their.left_eye < their.right_eye ? our.left_eye - our.right_eye : our.right_eye - our.left_eye;
      winks.count(shut_more >= 0.3f);
    }
    // Both lids down: a blink, which must not show as a wink.
    if (wider < 0.1f) blinks.count(std::abs(our.left_eye - our.right_eye) >= 0.3f);
    if (their.mouth >= 40) wide.count(our.mouth >= 0.5f);
    mouths.emplace_back(our.mouth, their.mouth);
    for (int axis = 0; axis < 3; ++axis) turns[axis].emplace_back((*our.turn)[axis], (*their.turn)[axis]);
    least = glm::min(least, *their.turn);
    most = glm::max(most, *their.turn);
  }
  row.blinks = open.figure(0.03f, true);
  // A wink takes a third of a second; a frame or two of uneven lids is an eye on its way.
  row.winks = winks.figure(0.6f, false, 10);
  row.blink_winks = blinks.figure(0.1f, true, 10);
  const bool talks = talking.contains(clip);
  row.wide = wide.figure(talks ? 0.8f : 0, false);
  row.jaw = {correlation(mouths), talks ? 0.85f : -1};
  for (int axis = 0; axis < 3; ++axis) {
    // A head that barely turns on an axis gives no measure of how well its turns are read.
    if (most[axis] - least[axis] >= 10) row.turns[axis] = {correlation(turns[axis]), 0.85f};
  }
  return row;
}

void write_frames(const fs::path& path, const std::vector<Reading>& ours) {
  std::ofstream file(path);
  file << "frame,faces,yaw,pitch,roll,blink_l,blink_r,jaw_open\n";
  for (size_t frame = 0; frame < ours.size(); ++frame) {
    const Reading& our = ours[frame];
    if (!our.turn) {
      file << fmt::format("{},0,,,,,,\n", frame);
      continue;
    }
    file << fmt::format("{},1,{:.2f},{:.2f},{:.2f},{:.3f},{:.3f},{:.3f}\n", frame, our.turn->x, our.turn->y,
                        our.turn->z, our.left_eye, our.right_eye, our.mouth);
  }
}

struct Arguments {
  std::optional<fs::path> frames_folder;
  fs::path samples = ZANDORY_SAMPLES;
  std::set<std::string> chosen;
};

/// The clips to read, by name. Throws, naming what is wrong, before anything is written.
std::map<std::string, fs::path> clips_of(const Arguments& arguments) {
  std::map<std::string, fs::path> clips;
  for (const auto& entry : fs::directory_iterator(arguments.samples / "clips")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".mp4" && fs::exists(arguments.samples / "reference" / (name + ".csv")) &&
        (arguments.chosen.empty() || arguments.chosen.contains(name))) {
      clips[name] = entry.path();
    }
  }
  for (const std::string& name : arguments.chosen) {
    if (!clips.contains(name)) {
      throw std::invalid_argument(
          fmt::format("{} has no clip {}.mp4 with a reference {}.csv", arguments.samples.string(), name, name));
    }
  }
  return clips;
}

constexpr const char* row_format = "{:<19} {:>14} {:>12} {:>12} {:>6} {:>12} {:>6} {:>6} {:>6} {:>5}\n";

}  // namespace

int main(int count, char** words) try {
  Arguments arguments;
  std::vector<std::string> positional;
  CLI::App app(
      "Reads clips of other people's faces through the tracker and measures what it reads against a second "
      "tracker's reading of the same frames. SAMPLES holds clips/CLIP.mp4 and reference/CLIP.csv; by default, the "
      "outside samples beside the project. Exit status: 2 when an aim is missed, else 1 when a clip cannot be read or "
      "measures nothing.",
      "strangers");
  app.add_option("--frames", arguments.frames_folder, "Write what was read in each frame to FOLDER/CLIP.csv");
  app.add_option("SAMPLES CLIP", positional, "The samples' folder, then the clips to read (all by default)");
  try {
    app.parse(count, words);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);
    fmt::print(stderr, "strangers: {} (--help gives the usage)\n", error.what());
    return 2;
  }
  if (!positional.empty()) {
    arguments.samples = positional.front();
    arguments.chosen = {positional.begin() + 1, positional.end()};
  }
  if (!fs::is_directory(arguments.samples / "clips") || !fs::is_directory(arguments.samples / "reference")) {
    fmt::print(stderr, "strangers: {} holds no clips/ and reference/\n", arguments.samples.string());
    return 2;
  }
  std::map<std::string, fs::path> clips;
  try {
    clips = clips_of(arguments);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "strangers: {}\n", error.what());
    return 2;
  }
  if (arguments.frames_folder) fs::create_directories(*arguments.frames_folder);

  const Bytes model = read_file(ZANDORY_CONTENT_DIR "/packaged/tracker/v3.bytes");
  if (!trk_Setup(model.data(), static_cast<int>(model.size()))) {
    fmt::print(stderr, "The tracker cannot be set up: {}\n", trk_GetSystemErrorString(trk_GetSystemError()));
    return 1;
  }
  trk_SetRuningMode(TRK_MODE_TRACK_FACE);
  trk_SetDefaultRotationMode(0);

  fmt::print(row_format, "Clip", "Blink on open", "Winks", "Blink winks", "Jaw r", "Wide mouths", "Yaw r", "Pitch r",
             "Roll r", "Lost");
  bool holds = true;
  int unread = 0;
  for (const auto& [name, path] : clips) {
    std::vector<Reading> theirs, ours;
    try {
      theirs = read_reference(arguments.samples / "reference" / (name + ".csv"));
      ours = track(path, theirs.size());
    } catch (const std::exception& error) {
      fmt::print("{:<19} cannot be read: {}\n", name, error.what());
      ++unread;
      continue;
    }
    if (arguments.frames_folder) write_frames(*arguments.frames_folder / (name + ".csv"), ours);
    const Row row = measure(name, ours, theirs);
    if (row.faces == 0) {
      fmt::print("{:<19} measures nothing: its reference finds no face in any frame\n", name);
      ++unread;
      continue;
    }
    holds = holds && !row.fails();
    fmt::print(row_format, name, row.blinks.text(true), row.winks.text(true), row.blink_winks.text(true),
               row.jaw.text(false), row.wide.text(true), row.turns[0].text(false), row.turns[1].text(false),
               row.turns[2].text(false), row.lost);
    std::cout.flush();
  }
  const std::size_t measured = clips.size() - unread;
  if (measured == 0) {
    fmt::print("Nothing was measured.\n");
    return 1;
  }
  // The aims of the clips that were measured stand, whatever became of the others.
  fmt::print("{}\n", holds ? fmt::format("Every aim holds on the {} clips measured.", measured)
                           : "Marked ! : an aim that does not hold.");
  if (unread > 0) fmt::print("{} of {} clips measure nothing.\n", unread, clips.size());
  return !holds ? 2 : unread > 0 ? 1 : 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "strangers: {}\n", error.what());
  return 1;
}
