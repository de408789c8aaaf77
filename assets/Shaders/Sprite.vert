layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aTexture;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;

out vec2 vTexture;
out vec4 vColor;

void main() {
  vTexture = aTexture.xy;
  vColor = aColor;
  gl_Position = uViewProjection * aPosition;
}
