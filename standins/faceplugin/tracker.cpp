/*
 * Keeps a list of faces from frame to frame. Each frame first refits the known faces, then
 * corrects the notion of which way up the picture is, and last searches for more faces while there
 * is room. With a face in view only the current way up is searched; with none, several are tried.
 * A change of picture size or of the smallest face size starts everything afresh, because the
 * searches are built for both.
 */
#include "tracker.h"

#include <algorithm>

namespace FacePlugin {
namespace {

constexpr float holding_score = -0.3f;  // It takes far less to keep a face than to believe in a new one.
constexpr int patience = 3;             // Frames for which a blurred or covered face stays where it was.
constexpr int candidates_in_step = 4;
constexpr float smallest_usable_face = 48;

}  // namespace

void Tracker::reset(int turns) {
  faces_.clear();
  searches_ = {};
  // The mask wraps any count into 0 to 3, as the index into the searches needs: 5 becomes 1 and -1
  // becomes 3.
  turns_ = turns & 3;
  idle_frames_ = 0;
}

void Tracker::track(const Picture& picture, const TrackerSettings& settings) {
  const auto [width, height] = picture.size();
  // In a 640 by 480 picture a min_face_size of 0.2 gives 96 pixels, while 0.05 would give 24 and
  // is raised to 48.
  const float smallest = std::max(settings.min_face_size * std::min(width, height), smallest_usable_face);
  if (picture.centre() != lens_.centre || smallest != smallest_) reset(turns_);
  smallest_ = smallest;
  lens_ = {picture.centre(), settings.focal_length_scale * std::max(width, height) / 2};

  if (faces_.size() > settings.max_faces) {
    drop(faces_.begin() + static_cast<std::ptrdiff_t>(settings.max_faces), faces_.end());
  }
  follow(picture, settings);
  follow_the_turn();

  if (!faces_.empty()) return search(picture, settings, turns_);

  // Nothing tells which way up the frames are. A phone's two cameras lie half a turn apart, so the last way and its
  // opposite get a step each frame, and the other two take turns.
  for (int further : {0, 2, idle_frames_++ % 2 ? 1 : 3}) {
    // A find sets turns_ and ends the trying, since the remaining ways are skipped once there is a
    // face.
    if (faces_.empty()) search(picture, settings, (turns_ + further) & 3);
  }
}

void Tracker::follow(const Picture& picture, const TrackerSettings& settings) {
  std::vector<Box> expected;
  for (const Face& face : faces_) expected.push_back(face.expected_box());
  std::vector<Fit> fits = fit_faces(model_, picture, expected, settings.careful);
  auto next = fits.begin();
  // This relies on one fit for each box, in the same order. The fits advance even after a drop,
  // when face already stands on the one that followed.
  for (auto face = faces_.begin(); face != faces_.end(); ++next) {
    const auto is_good = [&](const Fit& fit) {
      // A fit that has slid onto another known face is refused, or two entries would follow the
      // same face.
      const auto is_taken = [&](const Face& other) { return &other != &*face && other.fit().box.overlaps(fit.box); };
      return fit.score >= holding_score && fit.box.size() >= smallest_usable_face / 2 &&
             std::ranges::none_of(faces_, is_taken);
    };
    Fit& fit = *next;
    if (!is_good(fit)) {
      // The second chance starts from the last accepted box, not from the expected one, which may
      // have led the fit astray.
      if (const auto moved = find_nearby(model_, picture, face->fit().box)) {
        fit = fit_face(model_, picture, *moved, settings.careful);
      }
    }
    if (is_good(fit)) {
      face->update(fit, picture, head_, lens_, settings.adapt);
    } else if (face->miss() > patience) {
      face = drop(face, face + 1);
      continue;
    }
    ++face;
  }
}

std::vector<Face>::iterator Tracker::drop(std::vector<Face>::const_iterator from,
                                          std::vector<Face>::const_iterator to) {
  // Where they were, the search saw only known faces.
  for (std::optional<FaceSearch>& search : searches_) {
    if (search) search->forget();
  }
  return faces_.erase(from, to);
}

void Tracker::follow_the_turn() {
  if (faces_.empty()) return;
  constexpr float well_past_halfway = glm::radians(60.0f);
  const float lean = std::arg(faces_[0].fit().box.across / quarter_turns(turns_));
  // Waiting for 60 degrees rather than 45 keeps a face near the diagonal from switching back and
  // forth: a turn at 61 leaves it leaning 29 the other way. Adding 3 modulo 4 is one step back.
  if (std::abs(lean) > well_past_halfway) turns_ = (turns_ + (lean < 0 ? 1 : 3)) & 3;
}

void Tracker::search(const Picture& picture, const TrackerSettings& settings, int turns) {
  if (faces_.size() >= settings.max_faces) return;
  if (!searches_[turns]) searches_[turns].emplace(picture.size(), turns, smallest_);
  const auto is_known = [&](const Box& box) {
    return std::ranges::any_of(faces_, [&](const Face& face) { return face.fit().box.overlaps(box); });
  };

  std::vector<Detection> candidates = searches_[turns]->step(model_, picture, is_known);
  // The best come first, because only four unknown candidates are fitted in one step.
  std::ranges::stable_sort(candidates, std::greater{}, &Detection::score);
  int tried = 0;
  for (const Detection& candidate : candidates) {
    // Asked again here, since a face added earlier in this loop may cover the candidate.
    if (is_known(candidate.box)) continue;
    if (faces_.size() >= settings.max_faces || ++tried > candidates_in_step) break;
    // A quick fit weeds out poor candidates by the low holding score; the second fit starts from
    // its box and must reach the full threshold.
    const Fit rough = fit_face(model_, picture, candidate.box, false);
    if (rough.score < holding_score) continue;
    const Fit fit = fit_face(model_, picture, rough.box, settings.careful);
    if (fit.score < settings.threshold || is_known(fit.box)) continue;
    // The count is not cleared by reset(), so a face found afterwards does not get an earlier
    // face's number.
    faces_.emplace_back(++faces_found_).update(fit, picture, head_, lens_, settings.adapt);
    turns_ = turns;
  }
}

}  // namespace FacePlugin
