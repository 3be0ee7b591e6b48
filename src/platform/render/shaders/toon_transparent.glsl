//! name Toon/Transparent
//! blend
//! two-sided
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
  vec4 color = texture(_MainTex, v_uv) * premultiply(_Color) * premultiply(v_color);
  o_color = vec4(toon(color.rgb / max(color.a, 1e-4), surface_normal()) * color.a, color.a);
}
