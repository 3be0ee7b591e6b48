#pragma once

#include <vector>

#include "avatar/updaters/feature_updater.h"
#include "platform/core/template.h"

namespace Zandory::Characters {

/// A part whose item is a template with one skinned mesh on its root. The part takes copies of the materials, so a
/// colour never reaches another avatar.
class MeshUpdater : public FeatureUpdater {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  /// False keeps the part's own materials through a swap.
  bool updateMaterials = true;
  std::string colorProperty = "_Color";

  /// Swaps in the next frame.
  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  /// False, after telling the host, for a part without materials.
  bool UpdateColor(Color color) override;
  /// Loads an item from a bundle file, and swaps and colours at once.
  virtual void UpdateMesh(const std::string& filePath, const std::string& assetName, Color color);
  void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) override;

  static Materials updateAllMaterrials(const Materials& materials);

 protected:
  /// Sets those properties on every material; `who` begins the log texts.
  bool color_materials(std::string_view who, std::initializer_list<std::string> properties, Color color);
  /// The beginning of every `UpdateMesh`. Null, logged, when the file has no such template.
  std::shared_ptr<Template> load_item(const std::string& filePath, const std::string& assetName);

 private:
  void on_destroy() override { drop_last_part(); }

  Routine DelayUpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete);
  void drop_last_part();
  void remove_outline();

  /// The inactive instance that lent the present mesh.
  Ref<Object> lastPartObject;
};

}  // namespace Zandory::Characters
