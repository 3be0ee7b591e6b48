/*
 * Sends triangles through one vertex array and one buffer that all calls share, refilled for each
 * draw. Filling a view is such a draw too, with a single triangle.
 */
#include "platform/render/flat.h"

#include "platform/core/global.h"
#include "platform/render/attributes.h"

namespace Zandory {
namespace {

struct Stream {
  GlObject layout{GlKind::vertex_array};
  GlObject vertices{GlKind::buffer};
};

}  // namespace

void draw_flat(std::span<const FlatVertex> triangles, const Material& material, const Mat4& model_view,
               const Mat4& projection) {
  Stream& stream = global<Stream>();
  glBindVertexArray(stream.layout.name());
  fill_buffer(GL_ARRAY_BUFFER, stream.vertices.name(), triangles, GL_STREAM_DRAW);
  set_attribute<FlatVertex>(Attribute::position, 3, GL_FLOAT, offsetof(FlatVertex, position));
  set_attribute<FlatVertex>(Attribute::uv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
  set_attribute<FlatVertex>(Attribute::color, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));

  // Comes before the two lines below, because `use` sets culling and depth writes from the shader
  // and would undo them.
  material.use(false, model_view, projection);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

// With identity matrices the corners are clip coordinates. The long edge from (3, -1) to (-1, 3)
// passes through (1, 1), so the view is just covered, and at x = 1, halfway along, `uv` has
// advanced by one width.
void fill_view(const Material& material, Rect uv) {
  // One triangle of twice the view's size, on the near plane.
  const FlatVertex corners[] = {{{-1, -1, -1}, uv.min()},
                                {{3, -1, -1}, uv.min() + Vec2(2 * uv.width, 0)},
                                {{-1, 3, -1}, uv.min() + Vec2(0, 2 * uv.height)}};
  draw_flat(corners, material, Mat4(1), Mat4(1));
}

}  // namespace Zandory
