/*
 * Draws a rectangle filled by a camera's picture, a sprite or a plain colour, in that order of
 * preference. Draw turns fillAmount into half planes, and DrawCut picks the source and adds the
 * quads with those cuts. Shown gives the sprite's place to both the drawing and the tap test.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiBatch.h"
#include "engine/ui/UiStyle.h"

namespace engine {
namespace {

// `borders` are left, bottom, right and top, in pixels of the sprite. In a small place they shrink together.
void DrawSliced(UiBatch& batch, const UiBatch::Quad& whole, Vec2 pixels, const Vec4& borders, float scale,
                std::span<const HalfPlane> cuts) {
  const Vec2 low(borders.x, borders.y);
  const Vec2 high(borders.z, borders.w);
  const Vec2 largest = whole.place.Size() / (low + high);
  // Borders of 30 and 30 in a place 40 wide allow at most 40 / 60, so each shrinks to 20 and they
  // just meet. Borders that add up to zero divide to infinity and set no limit.
  scale = std::min({scale, largest.x, largest.y});
  const std::array places{whole.place.min, whole.place.min + low * scale, whole.place.max - high * scale,
                          whole.place.max};
  const std::array fractions{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const auto& lines) {
        return Region{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      batch.Add({cell(places), whole.source.Part(cell(fractions)), whole.color, 0, whole.greys}, cuts);
    }
  }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  FIELDS(schema, sprite, camera, fit, sliceScale, fill, fillAmount, takesTouches, minimumTapAlpha);
  schema.Shorthand("sprite");
}

bool Image::Catches(Vec2 point) const { return takesTouches && Contains(point) && IsSolidAt(point); }

bool Image::IsSolidAt(Vec2 point) const {
  if (minimumTapAlpha <= 0 || !sprite) return true;
  const Region shown = Shown(UiStyle::Get().BordersOf(sprite.get()) != nullptr);
  const Vec2 local = ToLocal(point);
  if (!shown.Contains(local)) return false;
  const Vec2 fraction = (local - shown.min) / shown.Size();
  // Fractions count from the bottom but picture rows from the top, hence the flip.
  return sprite->At(Vec2(fraction.x, 1 - fraction.y) * Vec2(sprite->size)).a >= minimumTapAlpha;
}

// Where the whole sprite goes, which for Cover reaches beyond the rectangle.
Region Image::Shown(bool sliced) const {
  const Region& bounds = GetRect().LocalBounds();
  if (!sprite || fit == Fit::Stretch || (fit == Fit::Auto && sliced)) return bounds;
  const Vec2 ratio = bounds.Size() / Vec2(sprite->size);
  // A 100 x 50 sprite in a 200 x 200 rectangle has ratios 2 and 4: Inside makes it 200 x 100,
  // Cover 400 x 200.
  const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  const Vec2 half = Vec2(sprite->size) * scale / 2.0f;
  return {bounds.Center() - half, bounds.Center() + half};
}

void Image::Draw(UiBatch& batch) const {
  if (fillAmount <= 0) return;
  if (fillAmount >= 1) return DrawCut(batch, {});
  // The fill is measured over the visible part, so half of a Cover sprite ends at the middle of
  // the rectangle.
  const Region shown = Shown(batch.Style().BordersOf(sprite.get()) != nullptr).Within(GetRect().LocalBounds());
  if (fill != Fill::Radial) {
    const Vec2 back = fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
    return DrawCut(batch, std::array{HalfPlane{shown.At(Vec2(fillAmount)), back}});
  }
  const float angle = fillAmount * glm::two_pi<float>();
  // The normal points back against the clockwise sweep. At a quarter it is (0, 1), which together
  // with the right half leaves the upper right quarter.
  const HalfPlane beforeHand{shown.Center(), {-std::cos(angle), std::sin(angle)}};
  const HalfPlane right{shown.Center(), {1, 0}};
  if (fillAmount <= 0.5f) return DrawCut(batch, std::array{right, beforeHand});
  // Past half the shape is no longer an overlap of two half planes, so the right half is drawn
  // whole and the left one is cut by the hand.
  DrawCut(batch, std::array{right});
  DrawCut(batch, std::array{HalfPlane{shown.Center(), {-1, 0}}, beforeHand});
}

void Image::DrawCut(UiBatch& batch, std::span<const HalfPlane> cuts) const {
  UiBatch::Quad quad{.place = GetRect().LocalBounds(), .color = color, .greys = true};
  if (quad.place.IsEmpty()) return;
  if (camera) {
    quad.source = {camera->PictureTexture(), {Vec2(0), Vec2(1)}};
    if (quad.source.texture != 0) batch.Add(quad, cuts);
    return;
  }
  if (!sprite) return batch.Add(quad, cuts);

  const Vec4* borders = batch.Style().BordersOf(sprite.get());
  const Region shown = Shown(borders != nullptr);
  quad.place = shown.Within(quad.place);
  // Takes only the part of the sprite that was not clipped: 400 units shown in a place 200 wide
  // use fractions 0.25 to 0.75.
  quad.source = batch.Locate(sprite).Part(
      {(quad.place.min - shown.min) / shown.Size(), (quad.place.max - shown.min) / shown.Size()});
  if (borders) return DrawSliced(batch, quad, sprite->size, *borders, sliceScale, cuts);
  batch.Add(quad, cuts);
}

}  // namespace engine
