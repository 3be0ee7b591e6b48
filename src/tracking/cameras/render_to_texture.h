#pragma once

#include <array>
#include <span>
#include <string>

#include "tracking/cameras/preview_controller.h"

namespace Zandory {

/// Shows the camera, and keeps the tracker's items in ten slots. It starts the camera without waiting for the tracker,
/// but items can only be loaded once that is ready.
class RenderToTexture final : public PreviewController {
 public:
  static constexpr int SLOTLENGTH = 10;

  struct Item {
    /// What it is known by in the slots.
    std::string name;
    /// Its package, within the packaged data.
    std::string fullname;
    int iconid = 0;
    int type = 0;
  };

  /// To the camera of that number, or to the next.
  void SwitchCamera(int newCamera = -1);

  /// Puts the item in the slot, in place of what is there; one that is in another slot moves. There is no callback,
  /// and no change, for a load that fails or is asked for while another runs.
  Routine LoadItem(Item item, int slotid, Callback<const Item&> callback = {});
  /// False when there is no such slot.
  bool UnLoadItem(int slotid);
  bool UnLoadItem(const std::string& name) { return UnLoadItem(GetSlotIDbyName(name)); }
  void UnLoadAllItems();

  /// 0, -1 and "" when there is none.
  int GetItemIDbyName(const std::string& name) const { return id_in(GetSlotIDbyName(name)); }
  int GetSlotIDbyName(const std::string& name) const;
  std::string GetItemNamebySlotID(int slotid) const { return is_slot(slotid) ? names_[slotid] : ""; }

  // An item's parameters, by its slot or its name. Without an item these do nothing, and give 0 and "".
  void SetItemParamd(const auto& item, const char* parameter, double value) { set(id_in(item), parameter, value); }
  void SetItemParams(const auto& item, const char* parameter, const char* text) { set(id_in(item), parameter, text); }
  double GetItemParamd(const auto& item, const char* parameter) const { return number(id_in(item), parameter); }
  /// At most 32 bytes.
  std::string GetItemParams(const auto& item, const char* parameter) const { return text(id_in(item), parameter); }

  /// Tells the slot's item, and the tracker, which way the camera faces.
  void SetItemMirror(int slotid);

  /// What the cameras see, one over the other, in a picture of the rectangle's size.
  static std::shared_ptr<Texture> CaptureCamera(std::span<const Ref<Camera>> cameras, Rect rect);
  /// As a PNG named for the time, in "Photoes" of the persistent folder.
  static void SaveTex2D(const Texture& texture);

 private:
  void start() override;
  void on_destroy() override;
  void preview_shown() override;

  Routine place(const Item& item, int slotid);
  void fill(int slotid, const std::string& name, int id);

  static bool is_slot(int slotid) { return slotid >= 0 && slotid < SLOTLENGTH; }
  int id_in(int slotid) const { return is_slot(slotid) ? itemid_tosdk[slotid] : 0; }
  int id_in(const std::string& name) const { return GetItemIDbyName(name); }

  static void set(int id, const char* parameter, double value);
  static void set(int id, const char* parameter, const char* text);
  static double number(int id, const char* parameter);
  static std::string text(int id, const char* parameter);

  /// By slot; a free one has 0 and "".
  std::array<int, SLOTLENGTH> itemid_tosdk{};
  std::array<std::string, SLOTLENGTH> names_;
  bool LoadingItem = false;
};

}  // namespace Zandory
