//! name Unlit/Color
uniform vec4 _Color;

void main() { o_color = vec4(_Color.rgb * v_color.rgb, 1.0); }
