layout(location = 0) in vec4 aPosition;  // a corner of the unit square

out vec2 vTexture;

void main() {
  vTexture = aPosition.xz;
  gl_Position = vec4(aPosition.xz * 2.0 - 1.0, 0.0, 1.0);
}
