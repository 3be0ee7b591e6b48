//! name Effects/Bloom
uniform sampler2D _MainTex;

// A blur on a sunflower's spiral, whose light is screened over the picture.
void main() {
  const float taps = 16.0, golden_angle = 2.39996;
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 reach = 0.012 * size.y / size;
  vec3 blur = vec3(0.0);
  for (float i = 0.5; i < taps; ++i) {
    vec2 offset = sqrt(i / taps) * vec2(cos(i * golden_angle), sin(i * golden_angle));
    blur += texture(_MainTex, v_uv + offset * reach).rgb / taps;
  }
  vec3 soft = mix(texture(_MainTex, v_uv).rgb, blur, 0.35);
  o_color = vec4(1.0 - (1.0 - soft) * (1.0 - 0.6 * blur * blur), 1.0);
}
