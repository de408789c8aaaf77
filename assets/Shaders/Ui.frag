in vec2 uv;
flat in vec4 tint;   // premultiplied, like the textures and the result
flat in vec2 style;  // x: above 0, the level of a distance field that is the glyph's edge; y: 1 to grey out

uniform sampler2D atlas;

out vec4 result;

void main() {
  vec4 color = tint;
#ifdef TEXTURED
  bool glyph = style.x > 0.0;
  vec4 texel = texture(atlas, uv, glyph ? -1.5 : -0.3);
  float perPixel = length(vec2(dFdx(texel.a), dFdy(texel.a)));
  float cover = clamp((texel.a - style.x) / max(perPixel * 1.2, 0.004) + 0.5, 0.0, 1.0);
  color *= glyph ? vec4(cover) : texel;
#endif
  vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.78, 0.8, 0.88);
  result = vec4(mix(color.rgb, grey, style.y), color.a);
}
