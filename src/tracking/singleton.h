#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace Zandory {

/// The state that the camera modes share, and the solve that turns a photo's landmarks into a head pose.
class Singleton {
 public:
  /// A pinhole camera's matrix, as OpenCV lays it out: row by row.
  using CameraMatrix = std::array<double, 9>;

  struct PoseData {
    Vec3 pos{0};
    Quat rot{0, 0, 0, 0};
  };

  /// May be called from any thread; all else belongs to the main one.
  static Singleton& GetInstance();

  Singleton();
  virtual ~Singleton();

  /// Whether the still-photo mode's first-use guide is yet to be shown. Kept between runs.
  bool FirstGuide() const;
  void set_FirstGuide(bool pending);

  /// The solves of one scan lie between these two. Each but the first starts from the pose before it.
  void Setup();
  void Dispose();
  /// `points` are 68, 17 or 6 landmarks in pixels from the top left. Any other number gives no pose.
  void UpdateValue(std::span<const Vec2> points, float imageWidth, float imageHeight);
  static void SetCameraMatrix(CameraMatrix& camMatrix, float width, float height);

  /// The last solve's result, in millimetres from the camera; zero and no rotation when it gave none.
  virtual Vec3 GetHeadPosition() const;
  Quat GetHeadRotation() const;
  Vec3 GetHeadEulerAngles() const;

  void updateRenderFinish(bool bFinish) const { handleRenderFinish.raise(bFinish); }
  /// Forgets the hand-set transform and the photo's faces, and destroys the avatars.
  void clearAllAvatar();
  void ClearAllFilter();

  /// Empties the four lists of the photo's faces.
  void clear_faces();
  void forget_hand_placement();
  /// Moves one of `mC1` to `mC4` out of sight, destroys it and clears the field.
  static void discard(Ref<Object>& avatar);

  /// The editor's colour grid is building its swatches.
  bool mInitUINow = false;
  /// The tracker does not drive the avatars.
  bool bNotRenderPetrula = false;
  /// An avatar is being rebuilt, so the drivers skip their frames.
  bool bStopPetrulaAMoment = false;
  /// The multi-face mode runs on a still photo.
  bool bTovikaForPhoto = false;

  /// The photo's size, and for each of its faces the rectangle in pixels from the top left and the pose.
  float mTexWidth = 1080, mTexHeigtht = 1920;
  std::vector<Rect> mDetectResult;
  std::vector<Vec3> mListPositon;
  std::vector<Vec3> mListEuler;
  std::vector<Quat> mListRotation;

  /// The multi-face mode's avatars.
  Ref<Object> mC1, mC2, mC3, mC4;

  /// Holds the previous position or rotation while a new one is within these millimetres or degrees of it.
  bool enableLowPassFilter = false;
  float positionLowPass = 2;
  float rotationLowPass = 1;

  /// What the user gave the photo's avatar by touch; zero for nothing.
  Vec3 mPositionLast{0}, mEulerAnglesLast{0};
  float mScaleLast = 0;

  /// The filter last put on the main camera by a developer's key.
  Ref<Component> mLastFilterComponet;

  /// Raised with true when the photo's avatar has been placed.
  Signal<bool> handleRenderFinish;

 private:
  class Solver;

  std::unique_ptr<Solver> solver_;
  PoseData oldPoseData;
  Vec3 headPosition{0};
  Quat headRotation{0, 0, 0, 0};
  bool didUpdateHeadPositionAndRotation = false;
};

}  // namespace Zandory
