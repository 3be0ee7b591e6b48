#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "platform/core/global.h"

namespace Zandory {

/// Integers and texts by key, kept from one run to the next. Changes reach the disk together or not at all, in `save`,
/// which the end of every frame calls. Storage that cannot be used is logged as a fault, once, and the values then
/// last only as long as the engine runs.
class Settings {
 public:
  Settings();
  ~Settings();

  /// A damaged file is set aside as `file` + ".damaged" and an empty store takes its place.
  void open(const std::string& file);

  bool has(const std::string& key) const { return values_.contains(key); }
  /// Nothing when the key is absent or holds the other kind of value.
  std::optional<int> integer(const std::string& key) const { return get<int>(key); }
  std::optional<std::string> text(const std::string& key) const { return get<std::string>(key); }

  using Value = std::variant<int, std::string>;
  void set(const std::string& key, Value value);
  void remove(const std::string& key);
  void save();

 private:
  class Database;

  template <class T>
  std::optional<T> get(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  void load(const std::string& file);

  std::unique_ptr<Database> database_;
  std::map<std::string, Value> values_;
  std::set<std::string> unsaved_;
  bool failing_ = false;
};

inline Settings& settings() { return global<Settings>(); }

}  // namespace Zandory
