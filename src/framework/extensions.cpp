/*
 * Looks up the shaders of an object's renderers again by name.
 */
#include "framework/extensions.h"

#include "platform/render/renderer.h"

namespace Zandory::OrvelExtensions {

void UpdateMeshRenders(Object& object) {
  for (const Ref<Renderer>& renderer : object.all_below<Renderer>()) {
    const std::shared_ptr<Material> material = renderer->shared_material();
    // This changes the shared material itself, so other renderers using it are affected too.
    if (material && material->shader) material->shader = Shader::find(material->shader->name());
  }
}

}  // namespace Zandory::OrvelExtensions
