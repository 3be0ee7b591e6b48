// A garment in the making: a shell of painted cloth, and the trimmings sewn onto it.
#pragma once

#include "body/pattern.h"
#include "body/shell.h"

namespace Content {

using Ring = std::vector<vec3>;
// Paints cloth in the figure's x and y.
using Print = std::function<void(Painter&, Side)>;

// A rounded band along a ring, `width` from it in the direction `back` and `thickness` proud of it. Its edge turns in
// by `lip`, to close the gap to what is worn below. A ribbed one is shaded in stripes.
struct Band {
  vec4 color;
  float width = 0.014f;
  float thickness = 0.004f;
  float lip = 0.012f;
  bool ribbed = false;

  Mesh along(const Ring& ring, vec3 back) const;
};

class Garment {
 public:
  Garment(Sex sex, const Cut& cut, const Pattern& pattern, const Print& print);

  // Adds a trimming, which from now on moves with the cloth nearest to it.
  void sew(Mesh trimming);
  // Bands at the shell's borders: the upper one, the lower one (or both legs'), and both sleeves'.
  void band_top(const Band& band);
  void band_bottom(const Band& band);
  void band_cuffs(const Band& band);

  // The point `lift` above the cloth at a place seen from the front, or from behind.
  vec3 on_cloth(vec2 place, float lift = 0, Side side = Side::front) const;
  // A raised piece of cloth. Its outline runs counter-clockwise and can all be seen from its middle.
  Mesh patch(const std::vector<vec2>& outline, vec4 color, float lift = 0.004f) const;
  void buttons(float from, float to, int count, vec4 color, float lift = 0.001f);

  Mesh mesh() const { return Mesh(cloth_).add(trimmings_); }

 private:
  Shell shell_;
  Mesh cloth_, trimmings_;
};

// A ribbon tied in a bow, facing +z.
Mesh bow(vec3 knot, float size, vec4 color);

}  // namespace Content
