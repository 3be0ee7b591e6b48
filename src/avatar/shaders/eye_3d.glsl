//! name Zandory/Eye3D
// The lids and the skin around both eyes, over the model's own picture and under their make-up. Without a picture or
// make-up it matches Zandory/Head exactly.
uniform vec4 _SkinColor, _FreckleColor, _TattooColor, _EyeShadowColor, _EyelidColor, _EyelinerColor;
uniform sampler2D _MainTex, _FreckleTex, _TattooTex, _EyeMakeup, _EyeShadowTex, _EyelidTex, _EyelinerTex;

void main() {
  vec2 either_eye = vec2(abs(2.0 * v_uv.x - 1.0), v_uv.y);

  vec3 skin = paint(_SkinColor.rgb * texture(_MainTex, v_uv).rgb, texture(_FreckleTex, v_uv), _FreckleColor);
  skin = paint(skin, texture(_TattooTex, v_uv), _TattooColor);
  skin = paint(skin, texture(_EyeMakeup, either_eye), vec4(1.0));
  skin = paint(skin, texture(_EyeShadowTex, either_eye), _EyeShadowColor);
  skin = paint(skin, texture(_EyelidTex, either_eye), _EyelidColor);
  skin = paint(skin, texture(_EyelinerTex, either_eye), _EyelinerColor);
  o_color = vec4(toon(skin * v_color.rgb, surface_normal()), 1.0);
}
