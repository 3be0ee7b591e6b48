//! name Zandory/ClearOrNot
//! two-sided
// Clears what is too faint to be seen, such as the rim of a soft shadow.
uniform sampler2D _MainTex;

void main() {
  vec4 color = texture(_MainTex, v_uv);
  o_color = color.a < 0.02 ? vec4(0.0) : color;
}
