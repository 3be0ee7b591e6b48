//! name Toon
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { o_color = vec4(toon(texture(_MainTex, v_uv).rgb * _Color.rgb * v_color.rgb, surface_normal()), 1.0); }
