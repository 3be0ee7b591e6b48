/*
 * Collects draws from the active drawables, sorts them and runs them, all within one call.
 */
#include "platform/render/drawable.h"

#include <algorithm>
#include <tuple>

#include "platform/core/world.h"

namespace Zandory {

void draw_view(const View& view) {
  std::vector<Draw> draws;
  for (const Ref<Drawable>& drawable : world().active<Drawable>()) {
    guarded("Preparing to draw", [&] { drawable->submit(view, draws); });
  }
  // NaN has no place in an ordering, and the sort requires a consistent one.
  std::erase_if(draws, [](const Draw& draw) { return std::isnan(draw.depth); });
  std::ranges::stable_sort(draws, {}, [](const Draw& draw) {
    // `order` outranks depth for opaque draws too. Blended depths are negated, so 5 runs before 2.
    return std::tuple(draw.blended, draw.order, draw.blended ? -draw.depth : draw.depth);
  });
  for (const Draw& draw : draws) guarded("Drawing", draw.run);
}

}  // namespace Zandory
