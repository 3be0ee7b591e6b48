//! name Unlit/Transparent
//! blend
//! two-sided
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { o_color = texture(_MainTex, v_uv) * premultiply(_Color) * premultiply(v_color); }
