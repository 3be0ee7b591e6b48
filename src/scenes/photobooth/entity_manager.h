#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "scenes/photobooth/booth_records.h"

namespace Zandory::PhotoBooth {

struct CharacterRootEntity {
  Ref<Object> characterRootGo;
};

struct BackGroundEntity {
  std::string resName;
};

/// An emoji or a motion.
struct PhotoEntity {
  std::string resName;
  int type = 0;
};

struct StickerEntity {
  std::string resName;
  Ref<Object> stickGo;
};

/// Remembers what the booth being edited holds, by the names that the host gave. The objects belong to the booth.
class PhototBoothEntityManager final : public QFrame::Singleton<PhototBoothEntityManager> {
 public:
  void SetCharacterRootEntiy(const Ref<Object>& go) { _characterRootEntity = {go}; }
  void SetBackGroundEntity(const std::string& resName) { _backGroundEntity = {resName}; }
  /// Takes the place of an earlier one of that type.
  void AddPhotoEntity(const std::string& resName, int type);
  /// Null when there is none; not to be kept.
  PhotoEntity* FindEntity(int type);
  void AddStickerEntity(const std::string& resName, const Ref<Object>& go) { _stickEntityLst.push_back({resName, go}); }
  /// False when it was not there.
  bool RemoveStickerEntity(const Ref<Object>& go);
  void Clear() { *this = {}; }

  /// The booth as it stands now.
  PhotoBoothData GetPhotoConfigData() const;

 private:
  CharacterRootEntity _characterRootEntity;
  BackGroundEntity _backGroundEntity;
  std::vector<PhotoEntity> _photoEntityLst;
  std::vector<StickerEntity> _stickEntityLst;
};

}  // namespace Zandory::PhotoBooth
