#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/template.h"
#include "platform/render/texture.h"

namespace Zandory {

struct Model;

/// A value in a bundle's `extras`, for the reader of a record or component: `fields["bodyClip"].clip()`. One that is
/// missing or null gives the default; one of the wrong kind, or an index out of range, throws and fails the bundle.
class Field {
 public:
  /// `objects` holds, for each node of the model, its object in the instance being built.
  Field(const nlohmann::ordered_json* json, std::shared_ptr<const Model> model,
        std::span<const Ref<Object>> objects = {});

  explicit operator bool() const { return json_ != nullptr; }
  Field operator[](const std::string& key) const;
  std::vector<Field> items() const;
  std::vector<std::string> keys() const;

  /// Each item, read by one of the functions below: `fields["textures"].list(&Field::texture)`.
  template <class Read>
  auto list(Read read) const {
    std::vector<std::invoke_result_t<Read, Field>> values;
    for (const Field& item : items()) values.push_back(std::invoke(read, item));
    return values;
  }

  bool flag_or(bool otherwise) const;
  float number_or(float otherwise) const;
  float number() const { return number_or(0); }
  int integer() const;
  std::string text() const;
  Color color() const;
  /// These two are turned from glTF's space into the engine's.
  Vec3 vector() const;
  Quat rotation() const;

  std::shared_ptr<Texture> texture() const;
  std::shared_ptr<Clip> clip() const;
  std::shared_ptr<Template> object_template() const;
  /// Another object of the same instance; only a component's fields can name one.
  Ref<Object> object() const;

 private:
  Field with(const nlohmann::ordered_json* json) const { return {json, model_, objects_}; }
  std::vector<float> numbers(std::size_t count) const;

  const nlohmann::ordered_json* json_;
  std::shared_ptr<const Model> model_;
  std::span<const Ref<Object>> objects_;
};

/// The records and components that bundles may name, beyond the platform's own. The folders above add theirs to the
/// `global` one at start-up.
struct BundleTypes {
  std::map<std::string, std::function<std::shared_ptr<Asset>(const Field& fields)>> records;
  /// A reader runs once every object of the instance, and each component of the platform's own, is there.
  std::map<std::string, std::function<void(Object& object, const Field& fields)>> components;
};

}  // namespace Zandory
