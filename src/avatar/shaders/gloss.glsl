//! name Zandory/Gloss
// Vertex colours over the model's own picture, with a highlight, for frames, jewellery, hats and props. A vertex's
// alpha says how much it takes of _Color, so that the trimmings of a recoloured item keep their own colours.
uniform vec4 _Color;
uniform float _Shine;
uniform sampler2D _MainTex;

void main() {
  vec3 normal = surface_normal();
  // Not quite black, or the shape would be lost.
  vec3 albedo = texture(_MainTex, v_uv).rgb * v_color.rgb * mix(vec3(1.0), 0.09 + 0.91 * _Color.rgb, v_color.a);
  float highlight = smoothstep(0.9, 0.99, dot(normal, normalize(to_light + vec3(-0.1, 0.2, -0.5))));
  o_color = vec4(mix(toon(albedo, normal), vec3(1.0), 0.55 * _Shine * highlight), 1.0);
}
