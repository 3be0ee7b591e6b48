/*
 * Turns a file's bytes into named assets. Both ways of opening go through `parse`, which throws on
 * bad content; `attempt` turns that into a logged fault and a null or untouched result. Each
 * parsed bundle is also listed globally, so that `unload_all` can reach it.
 */
#include "platform/bundle/bundle.h"

#include "platform/bundle/field.h"
#include "platform/bundle/model.h"
#include "platform/core/global.h"

namespace Zandory {
namespace {

struct OpenBundles {
  // Weak, so that the list keeps no bundle alive.
  std::vector<std::weak_ptr<Bundle>> all;
};

std::shared_ptr<Asset> read_record(const Field& entry) {
  const auto& readers = global<BundleTypes>().records;
  const auto reader = readers.find(entry["record"].text());
  return reader == readers.end() ? nullptr : reader->second(entry["fields"]);
}

/// Null for a kind of asset that this engine does not know, which a later one may.
std::shared_ptr<Asset> read_asset(const Field& entry) {
  const std::string type = entry["type"].text();
  if (type == "template") return entry["node"].object_template();
  if (type == "texture") return entry["texture"].texture();
  if (type == "clip") return entry["animation"].clip();
  return type == "record" ? read_record(entry) : nullptr;
}

/// Builds each tree once, so that a bad field fails the bundle now rather than whoever instantiates it later.
void try_templates(const std::shared_ptr<const Model>& model) {
  // Without `extras` no node has a field that could be bad, so the building is skipped.
  if (std::ranges::all_of(model->nodes, [](const Model::Node& node) { return node.extras.is_null(); })) return;
  for (int node = 0; node < std::ssize(model->nodes); ++node) {
    if (!model->nodes[node].parent) node_template(model, node)->sample();
  }
}

/// Runs one step of opening the file at `path`, and says whether it went well.
bool attempt(const std::string& path, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    log_fault("The bundle {} cannot be opened: {}", path, error.what());
    return false;
  }
}

}  // namespace

std::shared_ptr<Bundle> Bundle::open(const std::string& path) {
  std::shared_ptr<Bundle> bundle;
  attempt(path, [&] { bundle = parse(read_file(path), std::filesystem::path(path).stem()); });
  return bundle;
}

Routine Bundle::open_across_frames(std::string path, std::shared_ptr<Bundle>* result) {
  co_await next_frame();
  Bytes bytes;
  // On failure `result` is not written and keeps what the caller put there.
  if (!attempt(path, [&] { bytes = read_file(path); })) co_return;
  co_await next_frame();
  attempt(path, [&] { *result = parse(bytes, std::filesystem::path(path).stem()); });
}

std::shared_ptr<Bundle> Bundle::parse(ByteView bytes, const std::string& name) {
  const std::shared_ptr<const Model> model = read_model(bytes);
  try_templates(model);

  auto bundle = std::make_shared<Bundle>();
  const Field table = Field(&model->extras, model)["assets"];
  // Without a table the whole scene becomes the one asset, and the loop below has no items. An
  // empty table is still a table and gives no assets.
  if (!table) bundle->assets_.push_back(scene_template(model, name));
  for (const Field& entry : table.items()) {
    std::shared_ptr<Asset> asset = read_asset(entry);
    if (!asset) continue;
    // Entries may lead to the same shared object, such as one texture listed under two names, and
    // the second name would overwrite the first.
    require(std::ranges::count(bundle->assets_, asset) == 0, "an asset is listed twice");
    asset->name = entry["name"].text();
    bundle->assets_.push_back(std::move(asset));
  }

  // Listed last, so a bundle that failed above never gets here. Dropping the expired entries keeps
  // the list from growing with each opening.
  auto& open = global<OpenBundles>().all;
  std::erase_if(open, [](const auto& other) { return other.expired(); });
  open.push_back(bundle);
  return bundle;
}

void Bundle::unload_all() {
  // The list is emptied first, so a bundle opened from now on is listed afresh.
  for (const auto& open : std::exchange(global<OpenBundles>().all, {})) {
    if (const auto bundle = open.lock()) bundle->unload();
  }
}

void Bundle::unload() {
  assets_.clear();
  loaded_ = false;
}

}  // namespace Zandory
