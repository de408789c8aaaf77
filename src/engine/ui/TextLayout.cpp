#include "engine/ui/TextLayout.h"

#include "engine/ui/UiStyle.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.15f;   // ems
constexpr float kTracking = 0.015f;    // ems between letters, so that their outlines leave them room
constexpr float kShrinkStep = 0.95f;   // of wrapped text, between tries
constexpr int kMostShrinkSteps = 100;  // a box may be too small for anything

// Lengths are in ems of the text's own size.
struct Measured {
  Letter letter;
  const Font* font;
  float advance;
};

struct Line {
  std::span<const Measured> letters;
  float width = 0;
  float height = 0;
};

const Font* FontFor(char32_t character, const Font* wanted) {
  if (wanted->Has(character)) return wanted;
  for (const Asset<Font>& font : UiStyle::Get().fonts) {
    if (font->Has(character)) return font.get();
  }
  return wanted;
}

std::vector<Measured> Measure(const TextLayout::Request& request) {
  std::vector<Measured> measured;
  for (const Letter& letter : request.rich ? ReadRichText(request.text) : ReadPlainText(request.text)) {
    const Font* font = letter.sprite ? request.font : FontFor(letter.character, request.font);
    const float advance = letter.sprite ? TextLayout::kSpriteAdvance : font->Advance(letter.character) + kTracking;
    measured.push_back({letter, font, advance * letter.scale});
  }
  return measured;
}

// How many letters go on the next line, and whether a blank or a line break follows them that neither line shows.
std::pair<std::size_t, bool> FindBreak(std::span<const Measured> letters, float widthLimit) {
  float width = 0;
  std::size_t lastBlank = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].letter.character == '\n') return {i, true};
    if (letters[i].letter.character == ' ') lastBlank = i;
    width += letters[i].advance;
    if (width > widthLimit && i > 0) return {lastBlank > 0 ? lastBlank : i, lastBlank > 0};
  }
  return {letters.size(), false};
}

std::vector<Line> BreakLines(std::span<const Measured> letters, float widthLimit) {
  std::vector<Line> lines;
  for (bool more = true; more;) {
    const auto [count, separated] = FindBreak(letters, widthLimit);
    Line& line = lines.emplace_back(Line{letters.first(count), 0, count == 0 ? kLineHeight : 0});
    for (const Measured& measured : line.letters) {
      line.width += measured.advance;
      line.height = std::max(line.height, measured.letter.scale * kLineHeight);
    }
    more = count < letters.size();
    letters = letters.subspan(count + (separated ? 1 : 0));
  }
  return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
  Vec2 extent(0);
  for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.height};
  return extent;
}

// Breaks the lines and lowers `size` until they fit.
std::vector<Line> Fit(std::span<const Measured> letters, const TextLayout::Request& request, float& size) {
  constexpr float kNoLimit = std::numeric_limits<float>::infinity();
  const Vec2 box = request.box.Size();
  const Vec2 room(box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit);
  std::vector<Line> lines = BreakLines(letters, request.wrap ? room.x / size : kNoLimit);
  for (int step = 0; request.wrap && ExtentOf(lines).y * size > room.y && step < kMostShrinkSteps; ++step) {
    size *= kShrinkStep;
    lines = BreakLines(letters, room.x / size);
  }
  const Vec2 largest = room / ExtentOf(lines);
  size = std::min({size, largest.x, largest.y});
  return lines;
}

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), size(request.size) {
  const std::vector<Measured> letters = Measure(request);
  const std::vector<Line> lines = Fit(letters, request, size);
  lineCount = static_cast<int>(lines.size());
  const Vec2 extent = ExtentOf(lines) * size;
  bounds.min = request.box.At(request.align) - extent * request.align;
  bounds.max = bounds.min + extent;

  float top = bounds.max.y;
  for (const Line& line : lines) {
    // Capitals and digits sit in the middle of their line, which is what looks centred on a button.
    const float capHeight = request.font->CapHeight() * line.height / kLineHeight;
    end = {bounds.min.x + (extent.x - line.width * size) * request.align.x, top - (line.height + capHeight) / 2 * size};
    for (const Measured& measured : line.letters) {
      glyphs.push_back({measured.letter, measured.font, end, measured.letter.scale * size});
      end.x += measured.advance * size;
    }
    top -= line.height * size;
  }
}

}  // namespace engine
