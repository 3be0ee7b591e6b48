//! name Effects/Comic
uniform sampler2D _MainTex;

float brightness(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.3, 0.59, 0.11)); }

// Ink where the brightness jumps, and a screen of dots that grow in the shade.
void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 pen = max(1.0, size.y / 700.0) / size;
  vec2 slope = vec2(brightness(v_uv + vec2(pen.x, 0.0)) - brightness(v_uv - vec2(pen.x, 0.0)),
                    brightness(v_uv + vec2(0.0, pen.y)) - brightness(v_uv - vec2(0.0, pen.y)));
  float line = smoothstep(0.05, 0.12, length(slope));

  vec2 cell = fract(mat2(1.0, 1.0, -1.0, 1.0) * gl_FragCoord.xy * 110.0 / size.y) - 0.5;
  float radius = 0.6 * sqrt(max(0.0, 1.0 - brightness(v_uv)));
  float spot = 1.0 - smoothstep(radius - 0.1, radius + 0.1, length(cell));

  vec3 color = texture(_MainTex, v_uv).rgb;
  o_color = vec4(mix(mix(sqrt(color), color * color * 0.85, spot), vec3(0.08, 0.06, 0.12), line), 1.0);
}
