//! name Zandory/Eyeball
// The picture is grey. Middle grey becomes the colour, while black and white stay as they are, so only the iris is
// tinted. Eyes are unlit, to stay bright from every side.
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
  float grey = texture(_MainTex, clamp(v_uv, 0.02, 0.98)).g;
  o_color = vec4(mix(min(_Color.rgb * 2.0 * grey, 1.0), vec3(1.0), smoothstep(0.65, 1.0, grey)), 1.0);
}
