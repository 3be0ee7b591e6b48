//! name Zandory/Lens
//! blend
//! two-sided
// Glass in its vertex colour and the model's own picture, with two glints. It has no _Color: that is the frame's.
uniform sampler2D _MainTex;

void main() {
  float across = v_uv.y - v_uv.x + 0.25 * v_normal.x;
  float glints = smoothstep(0.06, 0.04, abs(across - 0.4)) + smoothstep(0.025, 0.01, abs(across - 0.28));
  o_color = mix(texture(_MainTex, v_uv) * premultiply(v_color), vec4(1.0), 0.2 * glints);
}
