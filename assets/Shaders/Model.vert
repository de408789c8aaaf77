layout(location = 0) in vec4 aPosition;  // w is the joint
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;  // a is 1 where it glows

#ifdef COPIES
layout(location = 3) in vec4 aRowX;
layout(location = 4) in vec4 aRowY;
layout(location = 5) in vec4 aRowZ;
layout(location = 6) in vec4 aTint;
uniform float uSway;
#else
uniform vec4 uJointRows[MOST_JOINTS * 3];
uniform vec4 uTint;
#endif

out vec4 vColor;
#ifdef DISSOLVE
out vec3 vRest;
#endif

vec3 LampLight(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPlaces[i].xyz - position;
    float facing = dot(normal, toLight) * inversesqrt(dot(toLight, toLight) + 0.2);
    sum += uLightColors[i] * Falloff(toLight, uLightPlaces[i].w) * (0.62 + 0.42 * facing);
  }
  return sum;
}

// Multiplying alone would turn a green body dark when tinted red, so the tint's hue also shines.
vec3 Tinted(vec3 color, vec3 tint) { return color * tint + 0.9 * (tint - min(tint.r, min(tint.g, tint.b))); }

void main() {
#ifdef COPIES
  mat3x4 rows = mat3x4(aRowX, aRowY, aRowZ);
  vec4 tint = aTint;
#else
  int row = int(aPosition.w) * 3;
  mat3x4 rows = mat3x4(uJointRows[row], uJointRows[row + 1], uJointRows[row + 2]);
  vec4 tint = uTint;
#endif
  vec3 position = vec4(aPosition.xyz, 1.0) * rows;
  vec3 normal = aNormal * rows;
  normal *= inversesqrt(dot(normal, normal) + 1e-12);
#ifdef COPIES
  position.x += uSway * aPosition.y * sin(uTime * 1.5 + aRowX.w * 0.5 + aRowZ.w * 0.35);
#endif

  float edgeOn = 1.0 - max(dot(normal, normalize(uEye - position)), 0.0);
  vec3 color = Lit(aColor.rgb, SkyLight(normal), LampLight(position, normal), 0.2);
  color += uRim * (edgeOn * edgeOn * clamp(0.55 + normal.y, 0.0, 1.0)) * (0.45 + aColor.rgb);
  color = Tinted(mix(color, aColor.rgb, aColor.a), tint.rgb);
  color = mix(color, uFog.rgb, FogAt(position) * (1.0 - 0.6 * aColor.a));
  vColor = vec4(min(color, 1.0), 1.0) * min(tint.a, 1.0);
#ifdef DISSOLVE
  vRest = aPosition.xyz;
#endif
  gl_Position = uViewProjection * vec4(position, 1.0);
}
