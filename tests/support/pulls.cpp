#include "support/pulls.h"

#include <map>
#include <opencv2/imgproc.hpp>
#include <span>

namespace Zandory {
namespace {

cv::Point2f mean(const Landmarks& points, int first, int last) {
  cv::Point2f sum;
  for (int i = first; i <= last; ++i) sum += points[i];
  return sum / (last - first + 1);
}

/// The length in which the pulls measure distances: from eye to eye, about 68 mm on a grown-up.
float between_eyes(const Landmarks& points) {
  return static_cast<float>(cv::norm(mean(points, 36, 41) - mean(points, 42, 47)));
}

/// How far behind the eyes a landmark lies on an average head, in lengths from eye to eye.
float depth_of(int landmark) {
  if (landmark <= 16) {  // The jaw, from the temples round to the chin.
    const float from_chin = static_cast<float>(std::abs(landmark - 8)) / 8;
    return 1.0f * from_chin * from_chin - 0.05f;
  }
  if (landmark <= 26) return -0.1f;                                              // The brows.
  if (landmark <= 30) return -0.19f - 0.1f * static_cast<float>(landmark - 27);  // The bridge of the nose.
  if (landmark <= 35) return -0.25f;                                             // Under the nose.
  if (landmark <= 47) return 0;                                                  // The eyes.
  return -0.2f;                                                                  // The lips.
}

/// Where the landmarks go.
Landmarks moved(Landmarks points, Pull pull) {
  const float eyes = between_eyes(points);
  // Brings each of the `upper` lids that `share` of the way down to the `lower` lid below it, which rises a little.
  const auto lower_lids = [&](std::span<const int> upper, std::span<const int> lower, float share) {
    for (size_t k = 0; k < upper.size(); ++k) {
      const cv::Point2f gap = points[lower[k]] - points[upper[k]];
      points[upper[k]] += share * gap;
      points[lower[k]] -= 0.05f * gap;
    }
  };
  const auto shift = [&](std::initializer_list<int> which, float right, float down) {
    for (int i : which) points[i] += cv::Point2f(right, down) * eyes;
  };
  switch (pull) {
    case Pull::none: break;
    case Pull::blink: break;                                            // Lids are painted: see close_eyes.
    case Pull::wink: lower_lids({{37, 38}}, {{41, 40}}, 0.55f); break;  // The open eye squints; the other is painted.
    case Pull::eyes_down: lower_lids({{37, 38, 43, 44}}, {{41, 40, 47, 46}}, 0.65f); break;
    case Pull::turn_right: {
      // What lies in front of the eyes comes towards the right, and what lies behind them goes left.
      const float turn = std::sin(20 * static_cast<float>(CV_PI) / 180);
      for (int i = 0; i < 68; ++i) points[i].x -= depth_of(i) * turn * eyes;
      break;
    }
    case Pull::jaw_open:
    case Pull::talk: {
      const float share = pull == Pull::talk ? 1.0f / 4 : 1;
      shift({55, 56, 57, 58, 59, 65, 66, 67, 7, 8, 9}, 0, 0.3f * share);
      shift({6, 10}, 0, 0.24f * share);
      shift({5, 11}, 0, 0.15f * share);
      shift({4, 12}, 0, 0.07f * share);
      shift({48, 54, 60, 64}, 0, 0.1f * share);
      break;
    }
    case Pull::pucker: {
      const float middle = mean(points, 48, 67).x;
      for (int i = 48; i <= 67; ++i) points[i].x = middle + (points[i].x - middle) * 0.62f;
      shift({49, 50, 51, 52, 53}, 0, -0.05f);
      shift({55, 56, 57, 58, 59}, 0, 0.05f);
      break;
    }
    case Pull::smile:
      shift({48, 60}, -0.13f, -0.14f);
      shift({54, 64}, 0.13f, -0.14f);
      shift({49, 59}, -0.05f, -0.06f);
      shift({53, 55}, 0.05f, -0.06f);
      break;
    case Pull::brows_up: shift({17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, 0, -0.15f); break;
  }
  return points;
}

/// The line of the brows at `x`, and the same beyond their ends.
cv::Point2f brow_at(const Landmarks& points, float x) {
  for (int i = 17; i < 26; ++i) {
    if (i == 21) continue;  // Between the brows.
    const cv::Point2f a = points[i], b = points[i + 1];
    if (b.x <= a.x) continue;
    if (x <= b.x || i == 25) return {x, a.y + (b.y - a.y) * std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f)};
  }
  return points[26];
}

/// The rim of the spectacles between the brows and the eyes: the darkest of what lies there, which on a face without
/// spectacles might be its brows.
cv::Mat rim_of_spectacles(const cv::Mat& grey, const Landmarks& points, float eyes) {
  constexpr uchar rim = 60;
  cv::Mat mask = cv::Mat::zeros(grey.size(), CV_8U);
  const float eye_top = std::min(mean(points, 37, 38).y, mean(points, 43, 44).y);
  for (int x = std::max(0, static_cast<int>(points[0].x)); x <= std::min(grey.cols - 1, static_cast<int>(points[16].x));
       ++x) {
    const float top = brow_at(points, static_cast<float>(x)).y - 0.1f * eyes;
    for (int y = std::max(0, static_cast<int>(top)); y < static_cast<int>(eye_top); ++y) {
      if (grey.at<uchar>(y, x) < rim) mask.at<uchar>(y, x) = 255;
    }
  }
  // A rim runs across an eye; a lock of hair or a shadow does not.
  cv::Mat labels, stats, centroids;
  const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids);
  for (int label = 1; label < count; ++label) {
    if (stats.at<int>(label, cv::CC_STAT_WIDTH) < 0.4f * eyes) mask.setTo(0, labels == label);
  }
  cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
  return mask;
}

/// `grey` without what `mask` covers: each column across it runs straight from the pixel above to the one below.
cv::Mat without(const cv::Mat& grey, const cv::Mat& mask) {
  cv::Mat clean = grey.clone();
  for (int x = 0; x < grey.cols; ++x) {
    for (int y = 0; y < grey.rows; ++y) {
      if (!mask.at<uchar>(y, x)) continue;
      int end = y;
      while (end < grey.rows && mask.at<uchar>(end, x)) ++end;
      const float above = grey.at<uchar>(std::max(y - 1, 0), x),
                  below = grey.at<uchar>(std::min(end, grey.rows - 1), x);
      for (int k = y; k < end; ++k) {
        clean.at<uchar>(k, x) = cv::saturate_cast<uchar>(std::lerp(above, below, (k - y + 1.0f) / (end - y + 1.0f)));
      }
      y = end;
    }
  }
  // Columns filled one by one would show as streaks once stretched.
  cv::Mat smooth;
  cv::GaussianBlur(clean, smooth, {15, 1}, 0);
  smooth.copyTo(clean, mask);
  return clean;
}

/// Points that hold the rest of the picture still: its edges, and a ring well outside the face.
std::vector<cv::Point2f> anchors(const Landmarks& points, cv::Size size) {
  const cv::Rect2f face = cv::boundingRect(std::vector(points.begin(), points.end()));
  const cv::Point2f middle = (face.tl() + face.br()) / 2;
  const cv::Point2f last(static_cast<float>(size.width - 1), static_cast<float>(size.height - 1));
  std::vector<cv::Point2f> all;
  for (int i = 0; i < 16; ++i) {
    const float angle = static_cast<float>(i) * static_cast<float>(CV_PI) / 8;
    const cv::Point2f point = middle + cv::Point2f(std::cos(angle) * face.width, std::sin(angle) * face.height) * 0.8f;
    all.emplace_back(std::clamp(point.x, 1.0f, last.x - 1), std::clamp(point.y, 1.0f, last.y - 1));
  }
  for (const float x : {0.0f, last.x / 2, last.x}) {
    for (const float y : {0.0f, last.y / 2, last.y}) all.emplace_back(x, y);
  }
  return all;
}

/// Shuts both eyes, or only the face's own left one: the skin under each eye is mirrored up over it, and its lashes
/// are drawn along the lower lid. Moving the landmarks would not do: on many faces they lie inside the iris, which
/// would still show.
void close_eyes(cv::Mat& grey, const Landmarks& points, bool only_left) {
  const cv::Mat open = grey.clone();
  // Each eye's corner on the picture's left, its lower lid and its other corner, then its upper lid.
  for (const auto& [lower, upper] :
       {std::pair{std::array{36, 41, 40, 39}, std::array{37, 38}}, {std::array{42, 47, 46, 45}, std::array{43, 44}}}) {
    if (only_left && lower.front() == 36) continue;
    const cv::Point2f first = points[lower.front()], last = points[lower.back()];
    const float height = (points[lower[1]] + points[lower[2]] - points[upper[0]] - points[upper[1]]).y / 2;
    const float reach = 1.9f * std::max(height, 0.12f * (last.x - first.x)), pad = 0.15f * (last.x - first.x);
    const auto lid_at = [&](float x) {  // The lower lid, through its four landmarks.
      for (size_t k = 0; k + 1 < lower.size(); ++k) {
        const cv::Point2f a = points[lower[k]], b = points[lower[k + 1]];
        if (x > b.x && k + 2 < lower.size()) continue;
        return b.x > a.x ? a.y + (b.y - a.y) * std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f) : b.y;
      }
      return first.y;
    };
    for (int x = static_cast<int>(first.x - pad); x <= static_cast<int>(last.x + pad); ++x) {
      const float across = (static_cast<float>(x) - (first.x + last.x) / 2) / ((last.x - first.x) / 2 + pad);
      const float up = reach * std::sqrt(std::max(0.0f, 1 - across * across));
      const float lid = lid_at(static_cast<float>(x));
      for (int t = 0; t <= static_cast<int>(up); ++t) {
        const int to = static_cast<int>(lid) - t, from = static_cast<int>(lid) + 1 + t;
        if (x < 0 || x >= grey.cols || to < 0 || from >= grey.rows) continue;
        const float keep = std::clamp((static_cast<float>(t) - 0.7f * up) / (0.3f * up + 1), 0.0f, 1.0f);
        grey.at<uchar>(to, x) =
            cv::saturate_cast<uchar>(std::lerp(open.at<uchar>(from, x), open.at<uchar>(to, x), keep));
      }
    }
    if (only_left) continue;  // A winking eye is screwed up tight, and its lashes are lost in the creases.
    std::vector<cv::Point> lashes;
    for (const int i : lower) lashes.emplace_back(points[i] * 4);
    cv::polylines(grey, lashes, false, 50, std::max(1, static_cast<int>(height / 2)), cv::LINE_AA, 2);
  }
}

}  // namespace

cv::Mat pull_face(const cv::Mat& grey, const Landmarks& rest, Pull pull, bool spectacles) {
  if (pull == Pull::none) return grey.clone();
  std::vector<cv::Point2f> from(rest.begin(), rest.end());
  const Landmarks target = moved(rest, pull);
  std::vector<cv::Point2f> to(target.begin(), target.end());
  const float eyes = between_eyes(rest);
  if (pull == Pull::brows_up) {
    // The brows rise whole, and the skin below them stretches down to the lids.
    const auto inside = [&](cv::Point2f point) {
      return cv::Point2f(std::clamp(point.x, 1.0f, static_cast<float>(grey.cols - 2)),
                         std::clamp(point.y, 1.0f, static_cast<float>(grey.rows - 2)));
    };
    for (int i = 17; i <= 26; ++i) {
      const cv::Point2f lift = target[i] - rest[i];
      for (const float below : {-0.08f, 0.05f}) {
        from.push_back(inside(rest[i] + cv::Point2f(0, below * eyes)));
        to.push_back(from.back() + lift);
      }
      from.push_back(inside(rest[i] + cv::Point2f(0, 0.16f * eyes)));
      to.push_back(from.back());
    }
  }
  for (const cv::Point2f& anchor : anchors(rest, grey.size())) {
    from.push_back(anchor);
    to.push_back(anchor);
  }

  // The triangles of the face at rest, by their corners' numbers. Lips that meet have landmarks in one place, and the
  // division would make them one.
  for (size_t i = 1; i < from.size(); ++i) {
    while (std::find(from.begin(), from.begin() + static_cast<long>(i), from[i]) !=
           from.begin() + static_cast<long>(i)) {
      from[i].y += 0.25f;
    }
  }
  cv::Subdiv2D division(cv::Rect(0, 0, grey.cols, grey.rows));
  std::map<int, int> landmark_of;
  for (size_t i = 0; i < from.size(); ++i) landmark_of[division.insert(from[i])] = static_cast<int>(i);
  std::vector<cv::Vec6f> triangles;
  division.getTriangleList(triangles);

  // Each pixel of the pulled face comes from the same place in its triangle at rest.
  cv::Mat source_x(grey.size(), CV_32F), source_y(grey.size(), CV_32F);
  for (int y = 0; y < grey.rows; ++y) {
    for (int x = 0; x < grey.cols; ++x) {
      source_x.at<float>(y, x) = static_cast<float>(x);
      source_y.at<float>(y, x) = static_cast<float>(y);
    }
  }
  for (const cv::Vec6f& corners : triangles) {
    std::array<int, 3> corner{};
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
      const int number = division.findNearest({corners[2 * k], corners[2 * k + 1]});
      const auto found = landmark_of.find(number);
      inside = inside && found != landmark_of.end() &&
               cv::norm(division.getVertex(number) - cv::Point2f(corners[2 * k], corners[2 * k + 1])) < 1e-3;
      if (inside) corner[k] = found->second;
    }
    if (!inside) continue;
    const cv::Point2f there[] = {to[corner[0]], to[corner[1]], to[corner[2]]};
    const cv::Point2f here[] = {from[corner[0]], from[corner[1]], from[corner[2]]};
    if (std::abs((there[1] - there[0]).cross(there[2] - there[0])) < 0.5f) continue;  // Squeezed shut.
    const cv::Matx23d back = cv::getAffineTransform(there, here);

    const cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(std::begin(there), std::end(there))) &
                         cv::Rect(0, 0, grey.cols, grey.rows);
    cv::Mat mask = cv::Mat::zeros(box.size(), CV_8U);
    const std::vector<cv::Point> outline{cv::Point(there[0] - cv::Point2f(box.tl())),
                                         cv::Point(there[1] - cv::Point2f(box.tl())),
                                         cv::Point(there[2] - cv::Point2f(box.tl()))};
    cv::fillConvexPoly(mask, outline, 255);
    for (int y = 0; y < box.height; ++y) {
      for (int x = 0; x < box.width; ++x) {
        if (!mask.at<uchar>(y, x)) continue;
        const double column = x + box.x, row = y + box.y;
        source_x.at<float>(y + box.y, x + box.x) =
            static_cast<float>(back(0, 0) * column + back(0, 1) * row + back(0, 2));
        source_y.at<float>(y + box.y, x + box.x) =
            static_cast<float>(back(1, 0) * column + back(1, 1) * row + back(1, 2));
      }
    }
  }
  cv::Mat pulled;
  if (pull == Pull::brows_up && spectacles) {
    // Spectacles stay on the nose while the brows rise.
    const cv::Mat rim = rim_of_spectacles(grey, rest, eyes);
    cv::remap(without(grey, rim), pulled, source_x, source_y, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    grey.copyTo(pulled, rim);
  } else {
    cv::remap(grey, pulled, source_x, source_y, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  }

  if (pull == Pull::blink || pull == Pull::wink) close_eyes(pulled, target, pull == Pull::wink);
  if (pull == Pull::jaw_open || pull == Pull::talk) {
    // Inside, the open mouth is dark.
    std::vector<cv::Point> mouth;
    for (int i = 60; i <= 67; ++i) mouth.emplace_back(target[i]);
    cv::fillPoly(pulled, std::vector{mouth}, 35, cv::LINE_AA);
  }
  return pulled;
}

}  // namespace Zandory
