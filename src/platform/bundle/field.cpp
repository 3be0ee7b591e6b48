/*
 * Reads typed values out of a bundle's JSON. A missing member yields a field without a value, so
 * lookups can be chained and the default appears only at the final read. Each nested field carries
 * the model and the objects along, so that an index can be resolved at any depth.
 */
#include "platform/bundle/field.h"

#include <cmath>

#include "platform/bundle/model.h"

namespace Zandory {

Field::Field(const JsonValue* json, std::shared_ptr<const Model> model, std::span<const Ref<Object>> objects)
    : json_(json && !json->is_null() ? json : nullptr), model_(std::move(model)), objects_(objects) {}

Field Field::operator[](const std::string& key) const {
  // Modelling tools put what they like into `extras`, so something that is no object simply has no members.
  return with(json_ && json_->contains(key) ? &json_->at(key) : nullptr);
}

std::vector<Field> Field::items() const {
  std::vector<Field> items;
  if (!json_) return items;
  require(json_->is_array(), "a field is not a list");
  for (const JsonValue& item : *json_) items.push_back(with(&item));
  return items;
}

std::vector<std::string> Field::keys() const {
  std::vector<std::string> keys;
  if (!json_) return keys;
  require(json_->is_object(), "a field is not an object");
  for (const auto& member : json_->items()) keys.push_back(member.key());
  return keys;
}

bool Field::flag_or(bool otherwise) const {
  if (!json_) return otherwise;
  require(json_->is_boolean(), "a field is not a flag");
  return json_->get<bool>();
}

float Field::number_or(float otherwise) const {
  if (!json_) return otherwise;
  // Tested as a double, before narrowing could make a huge number infinite. The bound also keeps
  // the cast in `integer` within an `int`.
  require(json_->is_number() && std::abs(json_->get<double>()) <= 1e9, "a field is not a number in range");
  return json_->get<float>();
}

// Cuts off the fraction: 2.9 gives 2. A missing field gives 0, so the readers of indexes test
// `json_` first, or they would take element 0.
int Field::integer() const { return static_cast<int>(number()); }

std::string Field::text() const {
  if (!json_) return "";
  require(json_->is_string(), "a field is not a text");
  return json_->get<std::string>();
}

Color Field::color() const {
  if (!json_) return white;
  const std::vector<float> c = numbers(4);
  return {c[0], c[1], c[2], c[3]};
}

Vec3 Field::vector() const {
  if (!json_) return Vec3(0);
  const std::vector<float> v = numbers(3);
  return mirrored(Vec3(v[0], v[1], v[2]));
}

Quat Field::rotation() const {
  if (!json_) return no_rotation;
  const std::vector<float> q = numbers(4);
  return glm::normalize(mirrored(Quat(q[3], q[0], q[1], q[2])));
}

std::shared_ptr<Texture> Field::texture() const {
  return json_ ? element(model_->textures, integer(), "texture") : nullptr;
}

std::shared_ptr<Clip> Field::clip() const { return json_ ? element(model_->clips, integer(), "animation") : nullptr; }

std::shared_ptr<Template> Field::object_template() const { return json_ ? node_template(model_, integer()) : nullptr; }

Ref<Object> Field::object() const {
  if (!json_) return nullptr;
  // Outside a component's fields `objects_` is empty by default, so no index is in range.
  const Ref<Object>& named = element(objects_, integer(), "node");
  require(bool(named), "a field names a node of another template");
  return named;
}

std::vector<float> Field::numbers(std::size_t count) const {
  // A null item counts as 0, so [1, null, 3] has three components.
  std::vector<float> values = list(&Field::number);
  require(values.size() == count, "a field has the wrong number of components");
  return values;
}

}  // namespace Zandory
