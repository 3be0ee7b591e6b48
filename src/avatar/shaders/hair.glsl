//! name Zandory/Hair3D
// Strands run along v, from _MainColor at 0 to _EndColor at 1, over the model's own picture. The vertex colour darkens
// the gaps between locks.
uniform vec4 _MainColor, _EndColor;
uniform sampler2D _StrandTex, _MainTex;

void main() {
  vec3 normal = surface_normal();
  float strand = texture(_StrandTex, v_uv).r - 0.5;
  vec3 dye = mix(_MainColor.rgb, _EndColor.rgb, v_uv.y) * texture(_MainTex, v_uv).rgb;
  // Black hair keeps enough light to show its shape.
  dye += vec3(0.11, 0.1, 0.11) * smoothstep(0.4, 0.0, max(dye.r, max(dye.g, dye.b)));
  // Shade deepens the colour, where grey would make blond hair muddy.
  float shade = v_color.r + 0.12 * strand;
  vec3 albedo = dye * mix(dye * vec3(0.6, 0.36, 0.4), 1.22 - 0.22 * dye, shade);

  // A ring of light around the head, frayed by the strands.
  float from_ring = dot(normal, vec3(-0.1, 0.96, 0.26)) - 0.28 + 0.27 * strand;
  float sheen = smoothstep(0.2, 0.0, abs(from_ring)) * smoothstep(0.65, 0.95, shade) * normal.z * normal.z;
  o_color = vec4(toon(albedo, normal) + sheen * (0.085 + 0.6 * dye * (1.0 - dye)), 1.0);
}
