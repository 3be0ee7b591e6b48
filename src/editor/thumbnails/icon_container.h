#pragma once

#include <vector>

#include "editor/thumbnails/thumbnail_toggle.h"
#include "framework/object_pool.h"

namespace Zandory::UI {

/// All of `IconContainer` that does not depend on the kind of toggle.
class IconGrid : public Component {
 public:
  std::shared_ptr<Template> toggleTemplate;
  std::shared_ptr<Template> labelTemplate;

  /// What the catalogue is asked for.
  virtual std::string thumbnailType() const = 0;

  virtual void CreateIcons();
  virtual void DestroyIcons();
  void RecreateIcons();
  virtual std::shared_ptr<Template> GetIconTemplate(const std::string& iconAssetID) const;

  /// What `CreateIcons` does a frame later, with the catalogue's IDs.
  void add_icons(const std::vector<std::string>& thumbnail_ids);

 protected:
  void awake() override;
  void on_enable() override { CreateIcons(); }
  void start() override;
  void update() override;
  void on_disable() override;

  virtual Routine CreateIconsWithDelay();
  virtual Ref<Icon> spawn_toggle() const = 0;

  Ref<ToggleGroup> toggleGroup;
  std::vector<Ref<Object>> createdObjects;

 private:
  const std::shared_ptr<Icon::Queue> iconLoadQueue = std::make_shared<Icon::Queue>();
  RunningRoutine creation_;
  bool quitting = false;
};

/// While it is enabled, shows an icon for each thumbnail of its type, and loads one of them in each frame. Its object
/// has a `ToggleGroup` and may have a `MixedLayoutGroup`; `toggleTemplate` makes a `T`.
template <std::derived_from<ThumbnailToggle> T>
class IconContainer : public IconGrid {
  Ref<Icon> spawn_toggle() const final { return CommonUtils::ObjectPool::instance().Spawn<T>(toggleTemplate); }
};

}  // namespace Zandory::UI
