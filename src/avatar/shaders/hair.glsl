//! name Zandory/Hair3D
// Strands run along v, from _MainColor at 0 to _EndColor at 1. The vertex colour darkens the gaps between locks.
uniform vec4 _MainColor, _EndColor;
uniform sampler2D _StrandTex;

void main() {
  vec3 normal = surface_normal();
  float strand = texture(_StrandTex, v_uv).r - 0.5;
  // Black hair keeps enough light to show its shape.
  vec3 dye = 0.085 + 0.915 * mix(_MainColor.rgb, _EndColor.rgb, v_uv.y);
  // Shade deepens the colour, where grey would make blond hair muddy.
  float shade = v_color.r + 0.11 * strand;
  vec3 albedo = dye * mix(dye * 0.55, vec3(1.0), shade);

  // A ring of light around the head, frayed by the strands.
  float from_ring = dot(normal, vec3(-0.1, 0.96, 0.26)) - 0.3 + 0.26 * strand;
  float sheen = smoothstep(0.17, 0.0, abs(from_ring)) * smoothstep(0.76, 1.0, shade) * normal.z * normal.z;
  o_color = vec4(toon(albedo, normal) + sheen * (0.13 + 0.42 * dye * (1.0 - dye)), 1.0);
}
