layout(location = 0) in vec4 aPosition;  // a corner of the unit square

uniform mat4 uMatrix;
uniform float uTexels;

out vec3 vPosition;
out vec2 vTexture;
flat out vec3 vSky;

void main() {
  vec4 position = uMatrix * aPosition;
  vPosition = position.xyz;
  vTexture = (aPosition.xz * (uTexels - 1.0) + 0.5) / uTexels;
  vSky = SkyLight(vec3(0.0, 1.0, 0.0));
  gl_Position = uViewProjection * position;
}
