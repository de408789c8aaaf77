/*
 * Checks rich text in two stages: ReadRichText turns tagged text into styled letters, and a Text
 * component's Layout places those letters as glyphs in its Rect. The tests change a Text's fields
 * and call Layout again, so each call has to reflect the current text and wrap setting.
 */
#include "engine/ui/TextLayout.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using TextTest = UiTest;

// A sprite reads as '@'.
std::u32string Shown(std::string_view text) {
  std::u32string shown;
  for (const Letter& letter : ReadRichText(text)) shown += letter.sprite ? U'@' : letter.character;
  return shown;
}

TEST_F(TextTest, KnownTagsVanishAndAnythingElseIsShownAsWritten) {
  // A tag with an unknown sprite or an unparsable value stays as text, as does a lone '<'. The two
  // bytes of a cut-off character become a single U+FFFD.
  const std::vector<std::pair<std::string, std::u32string>> cases{
      {"12 <sprite=0>", U"12 @"},
      {R"(Claim <color="white"> 5</color> <sprite name="icon4">)", U"Claim  5 @"},
      {"<size=100%>8<size=50%>DPS", U"8DPS"},
      {"<rainb><bounce>12!</bounce></rainb></size>", U"12!"},
      {"1 < 2 <sprite=0>", U"1 < 2 @"},
      {"<sprite=99><color=#12><size=big><", U"<sprite=99><color=#12><size=big><"},
      {"∞\xe2\x88", U"∞\ufffd"},
  };
  for (const auto& [text, shown] : cases) EXPECT_TRUE(Shown(text) == shown) << text;
}

TEST_F(TextTest, TagsNestAndHoldUntilClosed) {
  const std::vector<Letter> letters = ReadRichText("<size=80%>a<size=50%><color=#ff0000>b</size>c</color><bounce>d");
  ASSERT_EQ(letters.size(), 4);
  EXPECT_EQ(letters[1].scale, 0.5f);
  // Closing the inner size brings back the 80% around it, while the colour opened inside it lasts
  // until its own closing tag.
  EXPECT_EQ(letters[2].scale, 0.8f);
  EXPECT_EQ(letters[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(letters[3].color, std::nullopt);
  EXPECT_TRUE(letters[3].bounces && !letters[2].bounces);
}

TEST_F(TextTest, WrapsAtBlanksAndShrinksUntilNothingSticksOut) {
  Show("{Rect: {size: [300, 120]}, Text: {text: Short, size: 50, align: TopLeft}}");
  Text& text = The<Text>(".");
  EXPECT_EQ(text.Layout().size, 50);
  EXPECT_THAT(Vec2(text.Layout().bounds.min.x, text.Layout().bounds.max.y), IsNear(Vec2(-150, 60), 0.01f));

  text.text = "Not Enough Silver";
  EXPECT_EQ(text.Layout().lineCount, 1);
  EXPECT_NEAR(text.Layout().bounds.Size().x, 300, 0.01f);
  text.wrap = true;
  EXPECT_EQ(text.Layout().lineCount, 2);
  EXPECT_EQ(text.Layout().size, 50);
  // S is at index 11 of the string, so one of the two blanks before it has no glyph.
  EXPECT_EQ(text.Layout().glyphs[10].letter.character, U'S');
  EXPECT_NEAR(text.Layout().glyphs[10].pen.x, -150, 0.01f);

  text.text = fmt::format("{:W<200} and\nmore", "");
  EXPECT_LE(text.Layout().bounds.Size().x, 300.01f);
  EXPECT_LE(text.Layout().bounds.Size().y, 120.01f);
  // A size above 10 shows that the 200 letters were broken over lines, not just shrunk into one.
  EXPECT_GT(text.Layout().size, 10);
}

TEST_F(TextTest, AMissingCharacterComesFromAnotherFont) {
  Show("Text: 1∞");
  for (const TextLayout::Glyph& glyph : The<Text>(".").Layout().glyphs) {
    EXPECT_TRUE(glyph.font->Has(glyph.letter.character));
    EXPECT_TRUE(glyph.font->ShapeOf(glyph.letter.character).field);
  }
}

}  // namespace
}  // namespace engine
