/*
 * Paints a square of ground into texels on the CPU and, as a separate step, turns those into
 * textures. Each texel starts from a noisy mix of the base colours, and then the regions near it
 * are laid over in order: areas, patches, paths. The painting reads only its arguments, so it can
 * run on other threads; the constructor is the part that needs a GL context.
 */
#include "engine/render/GroundChunk.h"

#include "engine/render/Noise.h"

namespace engine {
namespace {

constexpr int kTileTexels = 16;  // regions are sifted for each tile
// The 129 texels have 128 gaps between them, each 0.125 wide.
constexpr float kTexelSide = GroundChunk::kSide / (GroundChunk::kTexels - 1);
constexpr float kBankWidth = 0.6f;  // of the darker ground around a liquid, and of its lighter shallows

using Regions = std::vector<const GroundRegion*>;

struct Paint {
  Vec3 color;
  Vec4 surfaces{0};
};

Regions RegionsNear(const GroundLook& ground, const Vec2& center, float reach) {
  Regions near;
  for (const auto* regions : {&ground.areas, &ground.patches, &ground.paths}) {
    for (const GroundRegion& region : *regions) {
      // Keeps the painting order. The margins are there because softness, roughness and banks
      // change the ground beyond a region's outline.
      if (region.Distance(center) < reach + region.soft + region.rough + kBankWidth) near.push_back(&region);
    }
  }
  return near;
}

// Each further colour lies in blotches of its own.
Vec3 BaseColor(const GroundLook& ground, const Vec2& point, float grain) {
  Vec3 color = ground.colors.empty() ? Vec3(0.5f) : Vec3(ground.colors[0]);
  for (int i = 1; i < std::ssize(ground.colors); ++i) {
    const Vec2 skewed = Vec2(point.x + point.y * 0.5f, point.y - point.x * 0.4f) / std::max(ground.blotchSize, 0.1f);
    const float noise = SmoothNoise(skewed + static_cast<float>(i) * 0.37f, i) + grain * 0.13f;
    // Noise up to 0.53 leaves the colour out, 0.58 mixes in half of it, and 0.63 or more covers
    // fully.
    color = glm::mix(color, Vec3(ground.colors[i]), glm::smoothstep(0.53f, 0.63f, noise));
  }
  return color;
}

void Apply(const GroundRegion& region, const Vec2& point, float grain, Paint& paint) {
  const float distance = region.Distance(point) + grain * region.rough;
  // Never 0, as smoothstep is undefined when its two edges are equal.
  const float soft = std::max(region.soft, kTexelSide / 2);
  const float cover = (1 - glm::smoothstep(-soft, soft, distance)) * region.color.a;
  Vec3 color = Vec3(region.color) * (1 + grain * 0.07f);
  Vec4 surfaces(0);
  if (region.surface != GroundSurface::Plain) surfaces[static_cast<int>(region.surface) - 1] = 1;
  if (region.surface > GroundSurface::Paved) {
    const float nearBank = Clamp01(1 - std::abs(distance) / kBankWidth);
    // Darkens what lies below on both sides of the edge, whatever the cover: to 60% at the edge
    // itself, to 80% at 0.3 from it.
    paint.color *= 1 - 0.4f * nearBank;
    color += 0.22f * nearBank * Vec3(1, 1, region.surface == GroundSurface::Lava ? 0 : 1);
  }
  paint.color = glm::mix(paint.color, color, cover);
  // A plain region mixes in zeros, and so wipes out a liquid that it is painted over.
  paint.surfaces = glm::mix(paint.surfaces, surfaces, cover);
}

Paint PaintAt(const GroundLook& ground, const Regions& regions, const Vec2& point) {
  const float grain = SmoothNoise(point * 0.55f, 101) * 1.3f + SmoothNoise(point * 1.7f, 102) * 0.7f - 1;
  Paint paint{BaseColor(ground, point, grain)};
  for (const GroundRegion* region : regions) Apply(*region, point, grain, paint);
  return paint;
}

}  // namespace

GroundChunk::Texels GroundChunk::PaintSquare(const GroundLook& ground, const Vec2& corner) {
  std::vector<Texel> colorTexels(std::size_t{kTexels} * kTexels);
  std::vector<Texel> surfaceTexels(colorTexels.size());
  const auto paintTile = [&](IVec2 first) {
    const Vec2 center = corner + Vec2(first + kTileTexels / 2) * kTexelSide;
    // A tile spans 2 units, so its texels lie within about 1.41 of the centre, and a reach of 2
    // takes in all of them.
    const Regions regions = RegionsNear(ground, center, kTileTexels * kTexelSide);
    // The limit matters for the last tiles: 129 is eight tiles of 16 and one texel more.
    for (int y = first.y; y < std::min(first.y + kTileTexels, kTexels); ++y) {
      for (int x = first.x; x < std::min(first.x + kTileTexels, kTexels); ++x) {
        const Paint paint = PaintAt(ground, regions, corner + Vec2(x, y) * kTexelSide);
        colorTexels[y * kTexels + x] = ToTexel(Color(paint.color, 1));
        surfaceTexels[y * kTexels + x] = ToTexel(paint.surfaces);
      }
    }
  };
  for (int y = 0; y < kTexels; y += kTileTexels) {
    for (int x = 0; x < kTexels; x += kTileTexels) paintTile({x, y});
  }
  if (std::ranges::none_of(surfaceTexels, [](const Texel& texel) { return texel != Texel(0); })) surfaceTexels.clear();
  return {std::move(colorTexels), std::move(surfaceTexels)};
}

GroundChunk::GroundChunk(const Texels& texels) {
  colors.emplace(IVec2(kTexels), texels.colors.data());
  if (!texels.surfaces.empty()) surfaces.emplace(IVec2(kTexels), texels.surfaces.data());
}

}  // namespace engine
