//! name Particles/Alpha Blended
//! blend
//! two-sided
uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv) * premultiply(v_color); }
