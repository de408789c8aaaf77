in vec4 vColor;
out vec4 oColor;

#ifdef DISSOLVE
in vec3 vRest;
uniform float uDissolve;

const float kEdgeWidth = 0.11;
#endif

void main() {
  oColor = vColor;
#ifdef DISSOLVE
  vec3 waves = Zigzag(vRest * 1.3 + 0.3 * Zigzag(vRest.yzx * 1.9 + 0.2));
  float toughness = clamp(0.5 + dot(waves, vec3(0.22)), 0.02, 0.98);
  float left = toughness - (uDissolve * (1.0 + kEdgeWidth) - kEdgeWidth);
  if (left < 0.0) discard;
  vec3 ember = mix(vec3(1.0, 0.97, 0.75), vec3(1.0, 0.5, 0.15), left / kEdgeWidth);
  if (left < kEdgeWidth) oColor = vec4(ember, 1.0) * sqrt(vColor.a);
#endif
}
