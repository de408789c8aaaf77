in vec2 vTexture;
out vec4 oColor;

uniform sampler2D uScene;
uniform vec3 uGain;
uniform float uSaturation;
uniform float uVignette;

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

vec3 Neighbour(int x, int y) {
  ivec2 last = textureSize(uScene, 0) - 1;
  return texelFetch(uScene, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), last), 0).rgb;
}

// Blurs along an edge more than across it, and leaves even areas alone.
vec3 Smoothed() {
  vec3 middle = Neighbour(0, 0);
  vec3 left = Neighbour(-1, 0);
  vec3 right = Neighbour(1, 0);
  vec3 below = Neighbour(0, -1);
  vec3 above = Neighbour(0, 1);
  vec2 contrast = vec2(length(right - left), length(above - below));
  float total = contrast.x + contrast.y;
  float level = mix(0.2, 0.8, contrast.y / (total + 1e-4));
  vec3 along = 0.5 * mix(below + above, left + right, level);
  return mix(middle, along, min(total * 4.0, 0.58));
}

void main() {
  vec3 color = Smoothed() * uGain;
  color = mix(vec3(Luma(color)), color, uSaturation);
  vec2 offCentre = vTexture - 0.5;
  oColor = vec4(color * (1.0 - uVignette * smoothstep(0.08, 0.55, dot(offCentre, offCentre))), 1.0);
}
