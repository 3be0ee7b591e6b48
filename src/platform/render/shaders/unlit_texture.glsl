//! name Unlit/Texture
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { o_color = vec4(texture(_MainTex, v_uv).rgb * _Color.rgb * v_color.rgb, 1.0); }
