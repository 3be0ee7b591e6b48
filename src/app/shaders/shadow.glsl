//! name Zandory/Shadow
//! blend
void main() { o_color = premultiply(vec4(0.22, 0.12, 0.3, 0.3 * (1.0 - smoothstep(0.15, 1.0, length(2.0 * v_uv - 1.0))))); }
