/*
 * Keeps open bundles in a global cache keyed by file name and loads assets out of them, at once or
 * across frames. Both ways look in the cache first, open the file on a miss and store what they
 * got. Loads across frames also share a set of the keys being opened, so that a second request
 * waits for the first instead of opening the file again. Loading throws until `Initialize` has
 * run.
 */
#include "assets/bundle_cache.h"

#include <map>
#include <set>

#include "framework/path.h"

namespace Zandory::QFrame {
namespace {

struct Cache {
  bool _isInit = false;
  std::map<std::string, std::shared_ptr<Bundle>> _assetBundleCache;
  std::set<std::string> _loadingAssetBundles;

  bool HasAssetBundle(const std::string& key) const { return _assetBundleCache.contains(key); }
  void AddAssetBundle(const std::string& key, std::shared_ptr<Bundle> bundle) {
    // Keeps an entry that is already there, so the bundle stored first stays. A dead entry has to
    // be removed before a new one can take its place.
    _assetBundleCache.try_emplace(key, std::move(bundle));
  }
  void RemoveAssetBundle(const std::string& key) { _assetBundleCache.erase(key); }

  /// Drops an entry whose open failed, or whose bundle someone else has unloaded.
  std::shared_ptr<Bundle> GetAssetBundleFromCache(const std::string& key) {
    if (!HasAssetBundle(key)) return nullptr;
    // The entry may be null after a failed open, or may point to a bundle that has since been
    // unloaded; neither is handed out.
    if (const auto& bundle = _assetBundleCache.at(key); bundle && bundle->loaded()) return bundle;
    RemoveAssetBundle(key);
    return nullptr;
  }
};

Cache& cache() { return global<Cache>(); }

std::string key_of(const std::string& abName) { return Path::GetFileName(abName, true); }

/// Marks a file as being opened, up to whichever way the routine that opens it ends.
class Opening {
 public:
  explicit Opening(std::string key) : key_(std::move(key)) { cache()._loadingAssetBundles.insert(key_); }
  Opening(const Opening&) = delete;
  // Runs on an exception as well. A key left in the set would keep later requests for that bundle
  // waiting forever.
  ~Opening() { cache()._loadingAssetBundles.erase(key_); }

 private:
  std::string key_;
};

}  // namespace

void ResourceManager::awake() {
  MonoSingleton::awake();
  Initialize();
}

void ResourceManager::Initialize() { cache()._isInit = true; }

void ResourceManager::require_initialized() {
  if (!cache()._isInit) throw std::logic_error("ResourceManager not Initialize");
}

bool ResourceManager::names_given(const std::string& abName, const std::string& assetName) {
  if (!abName.empty() && !assetName.empty()) return true;
  log_info("ResourceManager::LoadAsset {} is empty", abName.empty() ? "abName" : "assetName");
  return false;
}

std::shared_ptr<Bundle> ResourceManager::LoadAssetBundleImpl(const std::string& abName) {
  const std::string key = key_of(abName);
  std::shared_ptr<Bundle> bundle = cache().GetAssetBundleFromCache(key);
  if (!bundle) {
    bundle = Bundle::open(abName);
    // A failed open stores null here, which the next lookup drops, so the file is tried again
    // then.
    cache().AddAssetBundle(key, bundle);
  }
  return bundle;
}

Routine ResourceManager::LoadAssetBundleAsyncImpl(std::string abName, std::shared_ptr<Bundle>* result) {
  const std::string key = key_of(abName);
  // A cached bundle is looked up after the frame has passed, since a scene load may empty the cache meanwhile.
  if (cache().GetAssetBundleFromCache(key)) co_await next_frame();
  while (cache()._loadingAssetBundles.contains(key)) co_await next_frame();
  *result = cache().GetAssetBundleFromCache(key);
  // A request that waited for another ends here with that one's bundle. If the other failed, this
  // one goes on and opens the file itself.
  if (*result) co_return;

  // Nothing suspends between the end of the wait and this mark, so of several waiting routines
  // just one gets to open the file. The mark lasts until after the bundle is cached.
  const Opening opening(key);
  co_await Bundle::open_across_frames(abName, result);
  // A load at once doesn't heed the mark and may have cached the same bundle during the wait. That
  // one wins, so that all callers share one bundle.
  if (const std::shared_ptr<Bundle> opened_meanwhile = cache().GetAssetBundleFromCache(key)) *result = opened_meanwhile;
  if (*result) cache().AddAssetBundle(key, *result);
}

void ResourceManager::Clear(bool /*unLoadAll*/) {
  cache()._assetBundleCache.clear();
  Bundle::unload_all();
}

void ResourceManager::UnLoadAssetBundle(const std::string& abName, bool /*unLoadAsset*/) {
  const std::string key = key_of(abName);
  // The lookup returns only a bundle that is still loaded, so one that was never opened or is
  // already unloaded is passed over.
  if (const std::shared_ptr<Bundle> bundle = cache().GetAssetBundleFromCache(key)) bundle->unload();
  cache().RemoveAssetBundle(key);
}

}  // namespace Zandory::QFrame
