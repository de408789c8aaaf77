// Goes before every lit shader. Light is summed on display values, as a painter would mix it.
precision highp int;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uMoonDirection;
uniform vec3 uMoon;
uniform vec3 uAmbient;
uniform vec3 uRim;
uniform vec4 uFog;
uniform vec4 uFogSpan;  // x and z of the focus, where the fog starts, 1 / its depth
uniform int uLightCount;
uniform vec4 uLightPlaces[MOST_LIGHTS];  // w is 1 / range squared
uniform vec3 uLightColors[MOST_LIGHTS];

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

vec3 SkyLight(vec3 normal) {
  return uAmbient * (0.82 + 0.18 * normal.y) + uMoon * max(dot(normal, uMoonDirection), 0.0);
}

float Falloff(vec3 toLight, float inverseRangeSquared) {
  float left = max(1.0 - dot(toLight, toLight) * inverseRangeSquared, 0.0);
  return left * left * left;
}

// Lamps drive the moonlight out, and see paint as greyer than it is: else a warm lamp on grass would only be greener.
vec3 Lit(vec3 paint, vec3 sky, vec3 lamps, float greying) {
  return paint * sky / (1.0 + 0.7 * Luma(lamps)) + mix(paint, vec3(Luma(paint) * 1.15), greying) * lamps;
}

float FogAt(vec3 position) {
  return clamp((distance(position.xz, uFogSpan.xy) - uFogSpan.z) * uFogSpan.w, 0.0, 1.0) * uFog.a;
}

// A cheap stand-in for a sine: -1 to 1 and back, once a unit.
vec3 Zigzag(vec3 x) { return abs(fract(x) - 0.5) * 4.0 - 1.0; }
