/*
 * Draws a text from the glyphs of a cached layout. Draw puts down the shadow, the outlines, the
 * letters with their sprites and then the caret, in passes over the same glyphs. Outlines and
 * letters both take their place from PenOf and their index in the layout, so they bounce together.
 */
#include "engine/ui/Text.h"

#include "engine/base/Time.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiStyle.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float kWidestOutline = 0.15f;  // ems
constexpr float kSoftEdge = 0.05f;       // ems drawn beyond the edge, for smoothing
constexpr float kDarkWriting = 0.52f;    // the brightness below which writing gets a light outline
constexpr float kBounceHeight = 0.18f;   // ems
constexpr float kBouncesPerSecond = 2.2f;
constexpr float kRainbowsPerSecond = 1.2f;
constexpr float kLagPerLetter = 0.14f;  // of a cycle
constexpr float kCaretBlinksPerSecond = 1;

// 0..1 through an endless cycle, in which each letter follows the one before.
float Cycle(float perSecond, std::size_t letter) {
  // fract rounds down, so a negative sum also lands in 0..1: for letter 2, 0.1 - 0.28 = -0.18
  // gives 0.82.
  return static_cast<float>(glm::fract(Time::RealNow() * perSecond - static_cast<double>(letter) * kLagPerLetter));
}

Vec2 PenOf(const Glyph& glyph, std::size_t index) {
  if (!glyph.letter.bounces) return glyph.pen;
  // Half a sine wave per cycle, so a letter rises from its baseline and returns but doesn't sink
  // below it. At an em of 40 the top is 7.2 units up.
  return glyph.pen + Vec2(0, std::sin(Cycle(kBouncesPerSecond, index) * glm::pi<float>()) * kBounceHeight * glyph.em);
}

Color Rainbow(std::size_t index) {
  const Vec3 phases = (Cycle(kRainbowsPerSecond, index) + Vec3(0, 1, 2) / 3.0f) * glm::two_pi<float>();
  // The channels run a third of a cycle apart. Each swings over 0.25..1.25 and is cut off at 1,
  // which keeps the colours light.
  return {glm::min(0.75f + 0.5f * glm::cos(phases), 1.0f), 1};
}

// The text's own alpha applies whatever the tags say.
Color OwnColorOf(const Glyph& glyph, const Color& base) {
  return glyph.letter.color ? *glyph.letter.color * Color(1, 1, 1, base.a) : base;
}

// `grow` is in ems all round.
void DrawShape(UiBatch& batch, const Glyph& glyph, Vec2 pen, float grow, const Color& color) {
  const Font::Shape& shape = glyph.font->ShapeOf(glyph.letter.character);
  if (!shape.field) return;
  // The margin of the shape's bounds that this `grow` doesn't need. Place and source are trimmed
  // by the same share, so the letter keeps its size and only the quad gets smaller.
  const Vec2 unused(Font::kSpread - grow - kSoftEdge);
  const Vec2 inset = unused / shape.bounds.Size();
  batch.Add({.place = {pen + (shape.bounds.min + unused) * glyph.em, pen + (shape.bounds.max - unused) * glyph.em},
             .source = batch.Locate(shape.field).Part({inset, 1.0f - inset}),
             .color = color,
             .edge = 0.5f - 0.5f * grow / Font::kSpread});
}

void DrawSprite(UiBatch& batch, const Glyph& glyph, Vec2 pen, float alpha) {
  // Centred in its advance and on half the height of the capitals, so it lines up with the writing
  // beside it.
  const Vec2 center = pen + Vec2(TextLayout::kSpriteAdvance, glyph.font->CapHeight()) / 2.0f * glyph.em;
  const float half = TextLayout::kSpriteSize / 2 * glyph.em;
  batch.Add({{center - half, center + half}, batch.Locate(glyph.letter.sprite), {1, 1, 1, alpha}});
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  FIELDS(schema, text, size, font, align, wrap, rich, outline, outlineColor, shadow);
  schema.Shorthand("text");
}

const TextLayout& Text::Layout() const {
  TextLayout::Request request{.text = text,
                              .font = font ? font.get() : UiStyle::Get().fonts.front().get(),
                              .size = size,
                              .box = GetRect().LocalBounds(),
                              .align = Rect::SpanOf(align).Center(),
                              .wrap = wrap,
                              .rich = rich};
  // Comparing whole requests lets callers change the public fields, or the rectangle its size,
  // without reporting it. The reference returned lasts until a call that finds a difference, which
  // replaces the layout.
  if (!layout_ || layout_->request != request) layout_ = std::make_shared<const TextLayout>(std::move(request));
  return *layout_;
}

// Each layer is finished before the next, so that no outline cuts into the letter before it.
void Text::Draw(UiBatch& batch) const {
  const TextLayout& layout = Layout();
  if (shadow > 0) DrawOutlines(batch, layout, shadow);
  if (outline > 0) DrawOutlines(batch, layout, 0);
  DrawLetters(batch, layout);
  if (showsCaret && Cycle(kCaretBlinksPerSecond, 0) < 0.5f) {
    // A made-up glyph at the pen's final place, shown for the first half of each second. It takes
    // the text's base colour, whatever the tags say.
    DrawShape(batch, {{'|'}, layout.request.font, layout.end, layout.size}, layout.end, 0, color);
  }
}

void Text::DrawOutlines(UiBatch& batch, const TextLayout& layout, float drop) const {
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    const Glyph& glyph = layout.glyphs[i];
    // Sprites are skipped but still count in `i`, which keeps the letters after them in step with
    // DrawLetters.
    if (glyph.letter.sprite) continue;
    const Color own = OwnColorOf(glyph, color);
    // Rainbow letters are light whatever their own colour is, so they don't count as dark.
    const bool dark = glm::dot(Vec3(own), UiBatch::kBrightness) < kDarkWriting && !glyph.letter.rainbow;
    Color around = outlineColor.value_or(dark ? kWhite : batch.Style().darkOutline);
    around.a *= own.a;
    // With an outline of 0 the shadow is still drawn, in the letter's own shape.
    DrawShape(batch, glyph, PenOf(glyph, i) - Vec2(0, drop * glyph.em), std::min(outline, kWidestOutline), around);
  }
}

void Text::DrawLetters(UiBatch& batch, const TextLayout& layout) const {
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    const Glyph& glyph = layout.glyphs[i];
    if (glyph.letter.sprite) {
      // A sprite keeps its own colours and takes only the text's alpha.
      DrawSprite(batch, glyph, PenOf(glyph, i), color.a);
    } else {
      // The rainbow wins over a colour tag.
      const Color shown = glyph.letter.rainbow ? Rainbow(i) * Color(1, 1, 1, color.a) : OwnColorOf(glyph, color);
      DrawShape(batch, glyph, PenOf(glyph, i), 0, shown);
    }
  }
}

}  // namespace engine
