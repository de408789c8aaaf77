/*
 * Paints the particle shapes by formula into one texture, a row of square cells. PaintSpriteSheet
 * visits the texels row by row and turns each into a cell number and a point within that cell,
 * from which Opacity works out how solid the shape is there.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kCellTexels = 64;

// 1 below `inner`, 0 above `outer`.
float Below(float value, float inner, float outer) { return 1 - glm::smoothstep(inner, outer, value); }

// `point` runs from -1 to 1.
float Opacity(int cell, const Vec2& point) {
  const float radius = glm::length(point);
  const Vec2 folded = glm::abs(point);
  switch (static_cast<ParticleShape>(cell)) {
    case ParticleShape::Soft: return std::pow(Below(radius, 0, 0.97f), 1.6f);
    case ParticleShape::Disc: return Below(radius, 0.84f, 0.95f);
    case ParticleShape::Ring: return Below(radius, 0.88f, 0.95f) * (1 - Below(radius, 0.66f, 0.88f));
    case ParticleShape::Star: return Below(std::sqrt(folded.x) + std::sqrt(folded.y), 0.85f, 1.08f);
    case ParticleShape::Square: return Below(std::max(folded.x, folded.y), 0.8f, 0.88f);
    case ParticleShape::Puff:
      // The sine's size peaks five times in a round, so the puff has five lobes that reach up to
      // 0.14 further out.
      return Below(radius - 0.14f * std::abs(std::sin(std::atan2(point.y, point.x) * 2.5f)), 0.55f, 0.8f);
    case ParticleShape::Spark: return Below(folded.x * 1.4f + folded.y, 0.45f, 0.95f);
  }
  // For the cell after the last named shape, which matches no case: the blob shadow.
  return Below(radius, 0.4f, 0.97f);
}

}  // namespace

GpuTexture PaintSpriteSheet() {
  const IVec2 size(kCellTexels * DrawList::kSpriteCells, kCellTexels);
  std::vector<Texel> texels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Taken at the texel's middle, so a cell runs evenly from -0.984 to 0.984.
      const Vec2 point = (Vec2(x % kCellTexels, y) + 0.5f) * (2.0f / kCellTexels) - 1.0f;
      // The same number in all four channels is white already multiplied by its alpha.
      texels.push_back(ToTexel(Color(Opacity(x / kCellTexels, point))));
    }
  }
  return {size, texels.data()};
}

}  // namespace engine
