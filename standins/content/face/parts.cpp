/*
 * Builds the nodes of a figure's face, and plans a head-only figure for each entry of `sexes`. The
 * face parts all hang below one "face" node, whose offset lets them share the figure's
 * coordinates. Each planned job fills a fresh bundle in a fixed order: root, skeleton, face, hair,
 * then the write.
 */
#include "face/parts.h"

#include "face/styles.h"
#include "hair/parts.h"
#include "kit/workshop.h"

namespace Content {

void add_face_parts(Bundle& bundle, int root, Sex sex) {
  // Cancels the head joint's own position, so everything below "face" can be placed in the
  // figure's space instead of the joint's.
  const int face =
      bundle.add({.name = "face", .parent = bundle.find(root, "head"), .position = -joint("head").position});
  bundle.add({.name = "head_mesh", .parent = face, .mesh = head_mesh(heads(sex).front().second)});
  bundle.add({.name = "eyebrow", .parent = face, .mesh = brow_mesh(brows(sex).front().second)});
  bundle.add({.name = "teeth", .parent = face, .mesh = teeth_mesh()});
  bundle.add({.name = "tongue", .parent = face, .mesh = tongue_mesh()});
  const Image iris = iris_picture(Iris::bright);
  for (const auto& [name, side] : {std::pair("eyes_l", 1.f), {"eyes_r", -1.f}}) {
    bundle.add({.name = name,
                .parent = face,
                .position = eyeball_center * vec3(side, 1, 1),
                .mesh = eyeball_mesh(side, iris)});
  }
  const int holder = bundle.add({.name = "eye_shape", .parent = face});
  add_eye_model(bundle, holder, eye_shapes(sex).front(), lashes_picture(own_lashes(sex)));
}

// The figures of the camera modes, which are only a head.
void plan_head_figures(Workshop& workshop) {
  for (const Sex sex : sexes) {
    workshop.add(std::string("packaged/figures/") + name_of(sex) + "_head.glb", [=](const Path& path) {
      Bundle bundle;
      const int root = bundle.list_template(path.stem(), bundle.add({.name = path.stem()}));
      bundle.add_skeleton(root, "head");
      // Needs the skeleton to be in the bundle already, because it looks up the joint "head" below
      // `root`.
      add_face_parts(bundle, root, sex);
      add_hair_parts(bundle, root, sex);
      bundle.write(path);
    });
  }
}

}  // namespace Content
