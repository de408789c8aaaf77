in vec2 vPoint;
flat in vec2 vHalf;
flat in vec3 vStyle;
flat in vec3 vFill;
flat in vec4 vColor;
flat in vec4 vFillColor;
out vec4 oColor;

const float kBlur = 0.035;

// To the edge of a rounded box; below 0 inside.
float EdgeDistance(vec2 halfSize, float corner) {
  vec2 beyond = abs(vPoint) - halfSize + corner;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

float Inside(float edgeDistance) { return clamp(0.5 - edgeDistance / kBlur, 0.0, 1.0); }

void main() {
  float amount = vFill.x;
  float outward = EdgeDistance(vHalf * amount, vStyle.y * amount);
  float clockwise = (atan(-vPoint.x, -vPoint.y) + 3.1416 - 6.4 * amount) * length(vPoint);
  float forward = vPoint.y + vHalf.y * (1.0 - 2.0 * amount);
  float filled = amount > 0.0 ? Inside(vFill.y > 0.5 ? clockwise : vFill.z > 0.5 ? forward : outward) : 0.0;

  float edge = EdgeDistance(vHalf, vStyle.y);
  float halo = clamp(1.0 + edge / (4.0 * vStyle.x + 0.01), 0.0, 1.0);
  vec4 face = vColor * (vStyle.z + 0.25 * halo * halo);
  face = vFillColor * filled + face * (1.0 - vFillColor.a * filled);
  oColor = mix(vColor, face, Inside(edge + vStyle.x)) * Inside(edge);
}
