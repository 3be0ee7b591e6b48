//! name Zandory/Eye
//! blend
// A film over the eyeball that stays put while the ball turns: the shade of the lids, in vertex colours, over make-up.
uniform sampler2D _EyeMakeup;

void main() {
  vec4 shade = premultiply(v_color);
  o_color = shade + texture(_EyeMakeup, vec2(abs(2.0 * v_uv.x - 1.0), v_uv.y)) * (1.0 - shade.a);
}
