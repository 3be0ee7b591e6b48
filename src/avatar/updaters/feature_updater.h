#pragma once

#include <memory>
#include <string>

#include "assets/bundle_cache.h"
#include "avatar/records.h"
#include "platform/render/skinned_renderer.h"

namespace Zandory::CommonUtils::AssetManagement {
class LoadTask;
}

namespace Zandory::Characters {

using CommonUtils::AssetManagement::LoadTask;

/// Puts items on one part of an avatar and colours it. A failure is logged and leaves the part as it was.
class FeatureUpdater : public Component {
 public:
  /// Only ever called with true, at once or in the next frame: a failure calls nothing, so nobody may wait for it.
  using Completion = Callback<bool>;

  AssetType part = AssetType::top;
  FeatureType featureType = FeatureType::skinColor;

  /// The part's renderer: the one set, else that of this object.
  virtual Ref<Renderer> mMeshRenderer();
  virtual void set_mMeshRenderer(Ref<Renderer> renderer) { _meshRenderer = std::move(renderer); }
  bool updating() const { return updating_; }

  virtual void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) = 0;
  virtual bool UpdateColor(Color color) = 0;
  /// The item, then at once the colour: a mesh swap, which comes a frame later, brings its own.
  virtual void UpdateSkin(std::shared_ptr<Asset> skinObj, Color color);

  /// Has the catalogue load an asset, and says whether it could. `OnLoadComplete` then applies the task.
  virtual bool UpdateAsset(AssetType part, const std::string& assetID);
  virtual void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success);

 protected:
  /// Tells the host's log, with this updater's feature added.
  void tell_host(std::string_view problem) const;
  /// Tells both the engine's log and the host's.
  void report(std::string_view problem) const;

  /// An item of a profile, from its bundle file. When it is not there, logs that, ends `updating` and gives null.
  template <class T>
  std::shared_ptr<T> load_for_profile(const std::string& filePath, const std::string& assetName) {
    std::shared_ptr<T> item = QFrame::ResourceManager::instance().LoadAsset<T>(filePath, assetName);
    if (!item) {
      log_error("No game object on asset {0}", filePath);
      updating_ = false;
    }
    return item;
  }

  /// The colour that the older profile keeps for a part, if any.
  static std::optional<Color> stored_color(AssetType part);

  bool updating_ = false;

 private:
  std::shared_ptr<LoadTask> currentTask;
  Ref<Renderer> _meshRenderer;
};

/// The updater of a slot that must hold a `T`. Throws for a template that has put something else there.
template <class T>
T& updater_as(const Ref<FeatureUpdater>& updater) {
  return dynamic_cast<T&>(*updater);
}

/// The active skinned meshes at and below an object whose first material has the shader of that name.
std::vector<Ref<SkinnedRenderer>> meshes_with_shader(Object& object, std::string_view shader);

/// A copy of a material, with its shader looked up again by name. Null for null.
std::shared_ptr<Material> fresh_copy(const std::shared_ptr<Material>& material);

}  // namespace Zandory::Characters
