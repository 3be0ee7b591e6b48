// The face's pictures. Layers are white and take their colour from the avatar; docs/avatar.md says what each covers.
#pragma once

#include "face/eyes.h"

namespace Content {

constexpr vec4 ink(float alpha = 1) { return {1, 1, 1, alpha}; }

// A stroke along a path over 0..1 whose width varies.
void brush(Painter& painter, const std::function<vec2(float)>& path, const std::vector<float>& widths, vec4 color);

enum class Lips { natural, full, heart, thin };
Image lips_picture(Lips style);

enum class Beard { none, stubble, moustache, goatee, full };
Image beard_picture(Beard style);

enum class Blusher { none, soft, round, hatched };
Image blusher_picture(Blusher style);

// These lie across the head and the eye model, so they are painted on a canvas of each.
enum class Freckles { none, light, dense, mole };
void paint_freckles(Painter& painter, Freckles style);

enum class Tattoo { none, stars, heart, whiskers };
void paint_tattoo(Painter& painter, Tattoo style);

enum class Iris { bright, ringed, starry, cat };
Image iris_picture(Iris style);

enum class Lashes { none, natural, long_, doll, winged };
Image lashes_picture(Lashes style);

// These follow the lids, so each eye shape has its own.
enum class Eyelid { none, crease, deep, tired };
Image eyelid_picture(Eyelid style, const EyeShape& eye);

enum class EyeShadow { none, soft, winged, smoky };
Image eye_shadow_picture(EyeShadow style, const EyeShape& eye);

enum class Eyeliner { none, fine, winged, ringed };
Image eyeliner_picture(Eyeliner style, const EyeShape& eye);

}  // namespace Content
