/*
 * Builds the model, then links the character with its updater slots, which callers fill afterwards
 * through `add`.
 */
#include "app/avatars/figure.h"

#include "app/packaged.h"

namespace Zandory {

Figure::Figure(Object& root, Object& model, const std::string& name, Sex sex)
    : character(root.add<Characters::Character>()), slots(root.add<AssembleCharacter>()), model_(model) {
  packaged_template("figures", name)->build_on(model);
  // This has to follow `build_on`, which supplies the renderers.
  for (const Ref<Renderer>& renderer : model.all_below<Renderer>(Search::all)) {
    renderer->materials = Characters::MeshUpdater::updateAllMaterrials(renderer->materials);
  }
  character.CharacterSex = slots._sex = sex;
  slots.character = character;
  // Sized here because `add` assigns by feature index and never grows the list.
  slots.featureUpdaters.resize(Characters::feature_count);
}

}  // namespace Zandory
