// The base figures, which the engine's avatar templates are built on.

#include "body/wardrobe.h"
#include "face/parts.h"
#include "hair/parts.h"
#include "kit/bundle.h"
#include "kit/workshop.h"

namespace Content {
namespace {

void write_figure(const Path& file, Sex sex) {
  Bundle bundle;
  // Comes first, since the skeleton and the parts are all attached to this root.
  const int root = bundle.list_template(name_of(sex), bundle.add({name_of(sex)}));
  bundle.add_skeleton(root);
  // One call makes all three garments, so they belong to the same suit.
  const Outfit outfit = default_outfit(sex);
  bundle.add({.name = "body", .parent = root, .mesh = body_mesh(sex)});
  bundle.add({.name = "top", .parent = root, .mesh = outfit.top});
  bundle.add({.name = "bottom", .parent = root, .mesh = outfit.bottom});
  bundle.add({.name = "shoe", .parent = root, .mesh = outfit.shoes});
  add_face_parts(bundle, root, sex);
  add_hair_parts(bundle, root, sex);
  bundle.write(file);
}

}  // namespace

void plan_figures(Workshop& workshop) {
  for (const Sex sex : sexes) {
    // The job holds its own copy of `sex`, so it does not depend on the loop variable.
    workshop.add(Path("packaged/figures") / (std::string(name_of(sex)) + ".glb"),
                 [sex](const Path& file) { write_figure(file, sex); });
  }
}

}  // namespace Content
