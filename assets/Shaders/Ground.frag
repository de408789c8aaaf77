in vec3 vPosition;
in vec2 vTexture;
flat in vec3 vSky;
out vec4 oColor;

uniform sampler2D uColors;
uniform sampler2D uSurfaces;  // paving, water, ice, lava

// -0.5 to 0.5, the same all over a cell.
float CellShade(vec2 cell) {
  vec2 mixed = fract(cell * vec2(0.3719, 0.6131) + cell.yx * 0.1173) * 17.0 + 3.0;
  return fract(mixed.x * mixed.y) - 0.5;
}

// Uneven triangles, to go with the faceted models.
float Facet(vec2 point) {
  point += 0.2 * Zigzag(vec3(point.yx * 0.23, 0.0)).xy;
  vec2 skewed = vec2(point.x + 0.5 * point.y, point.y * 1.1 - 0.2 * point.x) * 0.8;
  vec2 within = fract(skewed);
  return CellShade(floor(skewed) + 0.43 * step(within.x, within.y));
}

#ifdef SURFACES
float Paving(vec2 point) {
  vec2 grid = point * vec2(0.72, 1.0);
  grid.x += CellShade(vec2(floor(grid.y), 7.0));
  vec2 inward = (0.5 - abs(fract(grid) - 0.5)) * vec2(1.39, 1.0);
  float joint = smoothstep(0.02, 0.065, min(min(inward.x, inward.y), 0.6 * (inward.x + inward.y) - 0.05));
  return mix(0.62, 1.0 + 0.2 * CellShade(floor(grid)), joint);
}

// 0 to 1, drifting.
float Ripple(vec2 point) {
  vec3 waves = Zigzag(vec3(point.y * 0.55, point.x * 0.31, (point.x + point.y) * 0.23) +
                      0.16 * Zigzag(vec3(point.x * 0.4, point.y * 0.33, point.x * 0.21) + uTime * 0.0796) +
                      uTime * vec3(0.1114, -0.0637, 0.0477));
  return 0.5 + dot(waves, vec3(0.26, 0.12, 0.12));
}
#endif

void main() {
  vec3 paint = texture(uColors, vTexture).rgb;
  float facet = Facet(vPosition.xz);
  float shade = 1.0 + 0.085 * facet;
#ifdef SURFACES
  vec4 surface = texture(uSurfaces, vTexture);
  float ripple = Ripple(vPosition.xz);
  vec3 molten = paint * (0.65 + 0.6 * ripple) + vec3(0.3, 0.35, 0.05) * smoothstep(0.62, 0.8, ripple);
  shade = mix(shade, Paving(vPosition.xz), smoothstep(0.35, 0.65, surface.r));
  shade = mix(shade, 0.9 + 0.2 * ripple + 0.4 * smoothstep(0.76, 0.8, ripple), surface.g);
  shade += 0.16 * facet * surface.b;
#endif

  vec3 lamps = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    lamps += uLightColors[i] * Falloff(uLightPlaces[i].xyz - vPosition, uLightPlaces[i].w);
  }
  vec3 color = Lit(paint * shade, vSky, lamps, 0.65);
#ifdef SURFACES
  color = mix(color, molten, surface.a);
#endif
  oColor = vec4(mix(color, uFog.rgb, FogAt(vPosition)), 1.0);
}
