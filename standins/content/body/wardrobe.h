// The cuts of garment. Any top goes with any bottom and any shoes: a top either tucks in below the waistband or hangs
// loose over it, and trousers leave room for boots.
#pragma once

#include "body/garment.h"

namespace Content {

constexpr float waistline = 0.765f;

// Cloth: a ground colour, and what is printed on it.
struct Fabric {
  vec4 color;
  std::function<void(Painter&)> print = [](Painter&) {};
  bool all_over = false;

  void paint(Painter& painter) const { print(painter.clear(color)); }
};

Fabric striped(vec4 ground, vec4 stripe);
Fabric dotted(vec4 ground, vec4 dot);
Fabric checked(vec4 ground, vec4 bar, vec4 line);
Fabric flowered(vec4 ground, vec4 petals, vec4 leaves, float spacing);
Fabric knitted(vec4 ground, vec4 motif);
Fabric denim(vec4 ground);

enum class Emblem { none, heart, sunset, bolt };

Mesh t_shirt(Sex sex, const Fabric& fabric, vec4 trim, Emblem emblem);
Mesh blouse(Sex sex, const Fabric& fabric, vec4 collar, vec4 ribbon);
Mesh shirt(Sex sex, const Fabric& fabric, bool long_sleeves);
Mesh sweater(Sex sex, const Fabric& fabric);
Mesh hoodie(Sex sex, vec4 color, vec4 accent, float sleeve);
Mesh varsity_jacket(Sex sex, vec4 color, vec4 sleeves, vec4 accent);
Mesh blazer(Sex sex, vec4 color, vec4 tie);

Mesh flared_skirt(Sex sex, const Fabric& fabric, vec4 sash, vec4 frill, float hem);
Mesh pleated_skirt(Sex sex, const Fabric& fabric);
// With stitched pockets, a belt and turn-ups; a high hem makes them shorts.
Mesh jeans(Sex sex, const Fabric& fabric, vec4 thread, float hem);
Mesh slacks(Sex sex, vec4 color);
Mesh joggers(Sex sex, vec4 color, vec4 stripe);

Mesh sneakers(Sex sex, vec4 color, vec4 accent);
Mesh boots(Sex sex, vec4 color, vec4 cuff);
Mesh loafers(Sex sex, vec4 color);
Mesh strap_shoes(Sex sex, vec4 color);
Mesh high_heels(Sex sex, vec4 color);

// What a figure wears before it is dressed: its built-in suit.
struct Outfit {
  Mesh top, bottom, shoes;
};
Outfit default_outfit(Sex sex);

}  // namespace Content
