/*
 * Holds the camera modes' shared state in one object and clears it piece by piece. The pose
 * getters give the last solve's result only while its flag is up, and neutral values otherwise.
 */
#include "tracking/singleton.h"

#include <mutex>

#include "avatar/character.h"
#include "platform/core/global.h"
#include "platform/storage/settings.h"

namespace Zandory {
namespace {

constexpr char guide_seen_key[] = "FristGuide";

}  // namespace

Singleton& Singleton::GetInstance() {
  static std::mutex _syslock;
  // The lock covers just the lookup; work on the returned reference runs after it is released.
  const std::lock_guard lock(_syslock);
  return global<Singleton>();
}

// A missing entry reads as 0, so the guide is pending until a 1 is stored; the setter stores the
// flag inverted.
bool Singleton::FirstGuide() const { return settings().integer(guide_seen_key).value_or(0) == 0; }
void Singleton::set_FirstGuide(bool pending) { settings().set(guide_seen_key, pending ? 0 : 1); }

Vec3 Singleton::GetHeadPosition() const { return didUpdateHeadPositionAndRotation ? headPosition : Vec3(0); }
Quat Singleton::GetHeadRotation() const { return didUpdateHeadPositionAndRotation ? headRotation : no_rotation; }
Vec3 Singleton::GetHeadEulerAngles() const { return to_euler(GetHeadRotation()); }

void Singleton::clearAllAvatar() {
  forget_hand_placement();
  clear_faces();
  // Pointers, because `discard` must null the fields themselves, not copies of them.
  for (Ref<Object>* avatar : {&mC1, &mC2, &mC3, &mC4}) discard(*avatar);
}

void Singleton::ClearAllFilter() {
  if (mLastFilterComponet) mLastFilterComponet->remove();
  mLastFilterComponet = nullptr;
}

void Singleton::clear_faces() {
  mDetectResult.clear();
  mListPositon.clear();
  mListEuler.clear();
  mListRotation.clear();
}

void Singleton::forget_hand_placement() {
  mPositionLast = mEulerAnglesLast = Vec3(0);
  mScaleLast = 0;
}

void Singleton::discard(Ref<Object>& avatar) {
  if (avatar) {
    avatar->transform.local_position = Characters::out_of_sight;
    avatar->destroy();
  }
  avatar = nullptr;
}

}  // namespace Zandory
