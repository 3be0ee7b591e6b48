//! name Effects/Palette
uniform sampler2D _MainTex;

// Fat pixels in four shades of green.
void main() {
  const vec3 shades[4] = vec3[](vec3(0.07, 0.16, 0.16), vec3(0.2, 0.4, 0.32), vec3(0.55, 0.72, 0.42), vec3(0.88, 0.95, 0.75));
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 cells = size / ceil(size.y / 256.0);
  vec2 cell = floor(v_uv * cells);
  float brightness = dot(texture(_MainTex, (cell + 0.5) / cells).rgb, vec3(0.3, 0.59, 0.11));
  float dither = 0.3 * mod(cell.x + cell.y, 2.0);
  o_color = vec4(shades[min(int(brightness * brightness * 4.0 + dither + 0.3), 3)], 1.0);
}
