//! name Zandory/Eyelash3D
//! blend
//! two-sided
// The colour's alpha is ignored: lashes that were never coloured get (0, 0, 0, 0), and should be black, not gone.
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { o_color = texture(_MainTex, v_uv) * vec4(_Color.rgb, 1.0); }
