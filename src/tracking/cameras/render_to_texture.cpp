/*
 * Two parallel arrays, tracker ids and names, say which item sits in which slot; id 0 marks a free
 * one. A load goes through `place`, which moves an item already held or has the tracker make a new
 * one, and then `fill`, which frees the target slot and sends the tracker the whole id array.
 * Mirroring is applied after a load, and to the filled slots after a switch of camera. Loads run
 * over several frames, one at a time.
 */
#include "tracking/cameras/render_to_texture.h"

#include "framework/time_utils.h"
#include "platform/device/device.h"
#include "tracking/face_plugin.h"
#include "tracking/face_tracking_worker.h"
#include "tracking/util.h"

namespace Zandory {

void RenderToTexture::start() {
  device().quitting.connect(this, [this] { UnLoadAllItems(); });
  run(InitCamera());
}

void RenderToTexture::on_destroy() {
  PreviewController::on_destroy();
  // The tracker outlives this scene, and nobody else knows these ids.
  for (int slot = 0; slot < SLOTLENGTH; ++slot) UnLoadItem(slot);
}

void RenderToTexture::preview_shown() { camera_service().set_mirroring(!camera_service().faces_front(), false); }

void RenderToTexture::SwitchCamera(int newCamera) {
  FacePlugin::trk_OnCameraChange();
  select_camera(newCamera);
  after(end_of_frame(), [this] {
    for (int slot = 0; slot < SLOTLENGTH; ++slot) SetItemMirror(slot);
  });
}

Routine RenderToTexture::LoadItem(Item item, int slotid, Callback<const Item&> callback) {
  // `LoadingItem` stays set over the waits in `place`, so a call made in a later frame is turned
  // away until this one ends.
  if (LoadingItem || item.fullname.empty() || !is_slot(slotid)) co_return;
  LoadingItem = true;
  try {
    co_await place(item, slotid);
    SetItemMirror(slotid);
    callback(item);
  } catch (const std::exception& failure) {
    log_fault("The tracker item {} cannot be loaded: {}", item.name, failure.what());
  }
  LoadingItem = false;
}

Routine RenderToTexture::place(const Item& item, int slotid) {
  const int from = GetSlotIDbyName(item.name);
  if (from == slotid) co_return log_info("LoadItem again name={} slotid={}", item.name, slotid);
  // The id leaves the old slot before `fill` runs, so just the target's former item is destroyed.
  // Moving id 7 from slot 2 to slot 5 leaves 0 in slot 2, destroys what slot 5 held and puts 7
  // there.
  if (from >= 0) {
    names_[from].clear();
    fill(slotid, item.name, std::exchange(itemid_tosdk[from], 0));
    co_return log_info("LoadItem moved name={} from slotid={} to slotid={}", item.name, from, slotid);
  }

  co_await next_frame();
  const Bytes package = read_file(device().folders.packaged + "/" + item.fullname);
  log_info("LoadItem {}: {} bytes", item.fullname, package.size());
  co_await FaceTrackingWorker::trk_CreateItemFromPackage(package);
  // Read with no wait in between, because a later package would change the answer.
  const int id = FacePlugin::trk_getItemIdxFromPackage();
  // Checked before `fill`, so a failed load leaves the slot's present item in place.
  if (id <= 0) throw std::runtime_error("the tracker made nothing of " + item.fullname);
  fill(slotid, item.name, id);
  log_info("LoadItem name={} slotid={}", item.name, slotid);
}

void RenderToTexture::fill(int slotid, const std::string& name, int id) {
  UnLoadItem(slotid);
  names_[slotid] = name;
  itemid_tosdk[slotid] = id;
  FacePlugin::trk_setItemIds(itemid_tosdk.data(), SLOTLENGTH, nullptr);
}

bool RenderToTexture::UnLoadItem(int slotid) {
  if (!is_slot(slotid)) {
    log_warning("UnLoadItem Faild!!!");
    return false;
  }
  if (itemid_tosdk[slotid] == 0) return true;
  log_info("UnLoadItem name={} slotid={}", names_[slotid], slotid);
  FacePlugin::trk_DestroyItem(std::exchange(itemid_tosdk[slotid], 0));
  names_[slotid].clear();
  return true;
}

void RenderToTexture::UnLoadAllItems() {
  log_info("UnLoadAllItems");
  FacePlugin::trk_DestroyAllItems();
  // The zeroed ids keep `on_destroy` from destroying the same items a second time.
  itemid_tosdk = {};
  names_ = {};
}

int RenderToTexture::GetSlotIDbyName(const std::string& name) const {
  for (int slot = 0; slot < SLOTLENGTH; ++slot) {
    // A free slot's name is empty, so without the test of the id a search for "" would find one.
    if (itemid_tosdk[slot] != 0 && names_[slot] == name) return slot;
  }
  return -1;
}

void RenderToTexture::SetItemMirror(int slotid) {
  const int id = id_in(slotid);
  if (id <= 0) return;
  const bool front = camera_service().faces_front();
  set(id, "camera_change", 1.0);
  // With the front camera the mode is 1, but 3 on a Nexus 6; otherwise it is 3, but 1 on a Nexus
  // 5X.
  FacePlugin::trk_SetDefaultRotationMode((front ? !Util::isNexus6() : Util::isNexus5X()) ? 1 : 3);
  set(id, "isAndroid", 1.0);
  for (const char* flip : {"is3DFlipH", "isFlipExpr", "isFlipTrack", "isFlipLight"}) set(id, flip, front ? 0.0 : 1.0);
}

void RenderToTexture::set(int id, const char* parameter, double value) {
  if (id > 0) FacePlugin::trk_ItemSetParamd(id, parameter, value);
}

void RenderToTexture::set(int id, const char* parameter, const char* text) {
  if (id > 0) FacePlugin::trk_ItemSetParams(id, parameter, text);
}

double RenderToTexture::number(int id, const char* parameter) {
  return id > 0 ? FacePlugin::trk_ItemGetParamd(id, parameter) : 0;
}

std::string RenderToTexture::text(int id, const char* parameter) {
  std::string buffer(32, '\0');
  if (id > 0) FacePlugin::trk_ItemGetParams(id, parameter, buffer.data(), static_cast<int>(buffer.size()));
  // The buffer keeps its 32 bytes whatever was written: a text of 5 would carry 27 zeros along.
  std::erase(buffer, '\0');
  return buffer;
}

std::shared_ptr<Texture> RenderToTexture::CaptureCamera(std::span<const Ref<Camera>> cameras, Rect rect) {
  RenderTarget target({static_cast<int>(rect.width), static_cast<int>(rect.height)});
  for (const Ref<Camera>& camera : cameras) camera->render_into(target);
  Image picture = target.read();
  picture.make_opaque();
  log_info("截屏了一张照片");
  return std::make_shared<Texture>(std::move(picture));
}

void RenderToTexture::SaveTex2D(const Texture& texture) {
  const std::string folder = device().folders.persistent + "/Photoes/";
  std::filesystem::create_directories(folder);
  const DateTime time = now();
  // Takes four digits from the clock's count, 1234567890 giving 12345678 and then 5678, to tell
  // apart photos of the same second.
  const auto ten_thousandths = time.time_since_epoch().count() / 100 % 10000;
  const std::string path = fmt::format("{}{}{:04}.png", folder, local_time_text(time, "%Y%m%d%H%M%S"), ten_thousandths);
  replace_file(path, encode_png(texture.image(), texture.opaque() ? Alpha::drop : Alpha::keep));
  log_info("保存了一张照片:{}", path);
}

}  // namespace Zandory
