#pragma once

#include <functional>
#include <memory>

#include "platform/core/asset.h"
#include "platform/core/object.h"

namespace Zandory {

/// A recipe for an object: a function that is handed a new, empty root and builds on it.
class Template final : public Asset {
 public:
  using Build = std::function<void(Object& root)>;

  /// An instance that never wakes and goes with this handle: for looking at what a template holds.
  using Sample = std::unique_ptr<Object, void (*)(Object*)>;

  Template(std::string name, Build build);

  /// A new instance, named like the template. Its components have woken when this returns, unless a scene or another
  /// template is being built, which they then wait for. If building throws, nothing is left behind.
  Object& instantiate(const Ref<Object>& parent = nullptr) const;

  /// Builds on an object that exists: for a template that is made of another.
  void build_on(Object& root) const { build_(root); }

  /// Look at it within the current call, or `release` it to keep it.
  Sample sample() const;

 private:
  Object& build_instance(const Ref<Object>& parent, bool active) const;

  Build build_;
};

inline std::shared_ptr<Template> make_template(std::string name, Template::Build build) {
  return std::make_shared<Template>(std::move(name), std::move(build));
}

}  // namespace Zandory
