layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aPlace;  // the point within the figure, and half the figure's size
layout(location = 2) in vec4 aStyle;  // border, corner radius, opacity of the face
layout(location = 3) in vec4 aFill;   // amount; 1 if clockwise; 1 if forward
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aFillColor;

uniform mat4 uViewProjection;

out vec2 vPoint;
flat out vec2 vHalf;
flat out vec3 vStyle;
flat out vec3 vFill;
flat out vec4 vColor;
flat out vec4 vFillColor;

void main() {
  vPoint = aPlace.xy;
  vHalf = aPlace.zw;
  vStyle = aStyle.xyz;
  vFill = aFill.xyz;
  vColor = vec4(aColor.rgb, 1.0) * aColor.a;
  vFillColor = vec4(aFillColor.rgb, 1.0) * aFillColor.a;
  gl_Position = uViewProjection * aPosition;
}
