layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerStyle;

uniform mat4 toClip;

out vec2 uv;
flat out vec4 tint;
flat out vec2 style;

void main() {
  uv = cornerUv;
  tint = cornerColor;
  style = cornerStyle;
  gl_Position = toClip * vec4(position, 1.0);
}
