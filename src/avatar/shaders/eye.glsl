//! name Zandory/Eye
//! blend
// A film over the eyeball that stays put while the ball turns: the shade of the lids, in vertex colours and the
// model's own picture, over make-up.
uniform sampler2D _MainTex, _EyeMakeup;

void main() {
  vec4 shade = texture(_MainTex, v_uv) * premultiply(v_color);
  o_color = shade + texture(_EyeMakeup, vec2(abs(2.0 * v_uv.x - 1.0), v_uv.y)) * (1.0 - shade.a);
}
