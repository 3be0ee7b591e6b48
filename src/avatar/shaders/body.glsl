//! name Zandory/Body
// Skin under a tattoo and socks. An avatar description colours the skin through _SkinColor. A profile does so through
// _Color, which is transparent until then, and may bring a suit's picture that darkens the skin where it is not white.
uniform vec4 _SkinColor, _Color, _TattooColor, _SocksColor;
uniform sampler2D _MainTex, _TattooTex, _SocksTex;

void main() {
  vec4 suit = texture(_MainTex, v_uv);
  vec3 skin = mix(_SkinColor.rgb, _Color.rgb, _Color.a) * v_color.rgb;
  skin = paint(skin, texture(_TattooTex, v_uv), _TattooColor) * (suit.rgb + 1.0 - suit.a);
  o_color = vec4(toon(paint(skin, texture(_SocksTex, v_uv), _SocksColor), surface_normal()), 1.0);
}
