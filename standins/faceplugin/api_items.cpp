// The entry points for items.
#include <algorithm>

#include "plugin.h"

using namespace FacePlugin;

namespace {

// Checks the name along with the item, so callers must call this before they use `name` as a key
// or compare it. The reference lasts until the item is erased.
Item& item_with(int id, const char* name) {
  const auto found = plugin().items.find(id);
  require(found != plugin().items.end() && name);
  return found->second;
}

// A parameter that holds another type is refused like a missing one: a text cannot be read as
// numbers.
template <typename T>
const T& parameter(int id, const char* name) {
  const auto& parameters = item_with(id, name).parameters;
  const auto found = parameters.find(name);
  require(found != parameters.end() && std::holds_alternative<T>(found->second));
  return std::get<T>(found->second);
}

}  // namespace

void trk_setItemDataFromPackage(const void* package, int size) {
  // Keeps trk_getItemIdxFromPackage() from returning the item of an earlier package.
  plugin().last_item = 0;
  plugin().waiting_package.reset();  // Even one that is refused takes the place of the last.
  guarded([&] {
    require(package && size > 0, TRK_ERROR_PACKAGE);
    plugin().waiting_package.emplace(static_cast<const char*>(package), size);
  });
}

int trk_getItemIdxFromPackage() { return plugin().last_item; }

int trk_setItemIds(const int* ids, int count, const int*) {
  return guarded([&] {
    // No ids at all is a valid list, even with a null pointer, and leaves no item active.
    require(count == 0 || (ids && count > 0));
    plugin().active_items.assign(ids, ids + count);
  });
}

void trk_DestroyItem(int item) { plugin().items.erase(item); }
void trk_DestroyAllItems() { plugin().items.clear(); }

int trk_ItemSetParamd(int item, const char* name, double value) { return trk_ItemSetParamdv(item, name, &value, 1); }

int trk_ItemSetParamdv(int item, const char* name, const double* values, int count) {
  return guarded([&] {
    // Refusing empty lists here lets trk_ItemGetParamd() take the first number without a check.
    require(values && count > 0);
    item_with(item, name).parameters[name] = std::vector(values, values + count);
  });
}

int trk_ItemSetParams(int item, const char* name, const char* text) {
  return guarded([&] {
    require(text);
    item_with(item, name).parameters[name] = text;
  });
}

// Gives 0 on failure. The name "slot" is reserved: it gives the item's place among the active
// ones, so with 7 and 9 active, item 9 has slot 1, and an item that is not active has -1.
double trk_ItemGetParamd(int item, const char* name) {
  double value = 0;
  guarded([&] {
    // Called only for its checks, as a null name must not reach the comparison below.
    item_with(item, name);
    if (name != std::string_view("slot")) {
      value = parameter<std::vector<double>>(item, name).front();
      return;
    }
    const std::vector<int>& active = plugin().active_items;
    const auto slot = std::ranges::find(active, item);
    value = slot == active.end() ? -1 : static_cast<double>(slot - active.begin());
  });
  return value;
}

int trk_ItemGetParams(int item, const char* name, char* buffer, int size) {
  return guarded([&] {
    require(buffer && size > 0);
    // Comes before the lookup, so a parameter that is not found leaves an empty text in the
    // buffer.
    std::fill_n(buffer, size, '\0');
    parameter<std::string>(item, name).copy(buffer, size);
  });
}

int trk_CreateTexForItem(int item, const char* name, const void* pixels, int width, int height) {
  return guarded([&] {
    require(pixels && width > 0 && height > 0);
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    // Four bytes a pixel. Starting with a size_t keeps the whole product from overflowing an int.
    item_with(item, name).textures[name] = {width, height, {bytes, bytes + size_t{4} * width * height}};
  });
}

int trk_DeleteTexForItem(int item, const char* name) {
  // Deleting a texture that the item does not have counts as an error.
  return guarded([&] { require(item_with(item, name).textures.erase(name) > 0); });
}
