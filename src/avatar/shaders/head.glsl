//! name Zandory/Head
// Skin, over the model's own picture, under five tinted layers. The vertex colour shades the result; its alpha keeps
// the layers off the back of the head, which shares its texture coordinates with the face.
uniform vec4 _SkinColor, _BlusherColor, _FreckleColor, _TattooColor, _BeardColor, _MouthColor;
uniform sampler2D _MainTex, _BlusherTex, _FreckleTex, _TattooTex, _BeardTex, _MouthTex;

// The mouth's picture covers only this part of the face's, to keep the lips sharp.
const vec2 mouth_centre = vec2(0.5, 0.325);
const vec2 mouth_size = vec2(0.3, 0.15);

void main() {
  vec2 from_mouth = (v_uv - mouth_centre) / mouth_size;
  float on_mouth = step(max(abs(from_mouth.x), abs(from_mouth.y)), 0.5);

  vec3 skin = _SkinColor.rgb * texture(_MainTex, v_uv).rgb;
  vec3 face = paint(skin, texture(_BlusherTex, v_uv), _BlusherColor);
  face = paint(face, texture(_FreckleTex, v_uv), _FreckleColor);
  face = paint(face, texture(_TattooTex, v_uv), _TattooColor);
  face = paint(face, texture(_BeardTex, v_uv), _BeardColor);
  face = paint(face, texture(_MouthTex, from_mouth + 0.5) * on_mouth, _MouthColor);
  o_color = vec4(toon(mix(skin, face, v_color.a) * v_color.rgb, surface_normal()), 1.0);
}
