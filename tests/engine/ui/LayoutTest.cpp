/*
 * Checks where rectangles land, in canvas units, once the window, the parent, an owner's
 * transform, a stack or a slider has changed. Show builds a scene from text, At and The fetch its
 * objects and components by path, and bounds are compared by their lower left and upper right
 * corners. After a resize or a change to a stack, Step has to run before bounds are read; a new
 * parent or slider value is read at once.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheWindowAndKeepWhatCodeHasMoved) {
  Show(R"(
Canvas:
children:
  Corner: {Rect: {anchor: TopRight, at: [-40, -40], size: [300, 100]}}
  Group:
    children:
      Strip:
        Rect: {anchor: BottomEdge, size: [0, 200], margin: [10, 0, 30, 0]}
        children:
          End: {Rect: {anchor: Right, size: 50}, active: false}
)");
  tween::MoveLocal(&The<Rect>("Corner"), At("Corner"), At("Corner").LocalPosition() - Vec3(60, 0, 0), 0.1f);
  Play(0.2f);

  // Units per pixel are the larger of 1080/width and 1920/height, so the canvas never gets smaller
  // than 1080 by 1920: 450x1050 gives 2.4 and thus 1080x2520.
  const std::vector<std::pair<IVec2, Vec2>> windows{
      {{540, 960}, {1080, 1920}}, {{450, 1050}, {1080, 2520}}, {{720, 960}, {1440, 1920}}, {{1600, 960}, {3200, 1920}}};
  for (const auto& [pixels, units] : windows) {
    platform.Resize(pixels);
    Step();
    EXPECT_THAT(The<Rect>(".").WorldBounds(), Spans(Vec2(0), units));
    // The tweened 60 units outlast each resize: the right edge is 40 + 60 = 100 from the window's.
    EXPECT_THAT(The<Rect>("Corner").WorldBounds(), Spans(units - Vec2(400, 140), units - Vec2(100, 40)));
    EXPECT_THAT(The<Rect>("Group/Strip").WorldBounds(), Spans(Vec2(10, 0), Vec2(units.x - 30, 200)));
    // End is inactive and still gets its place.
    EXPECT_THAT(The<Rect>("Group/Strip/End").WorldBounds(), Spans(Vec2(units.x - 80, 75), Vec2(units.x - 30, 125)));
  }
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPlace) {
  Show("{Canvas: {}, children: {Box: {Rect: {size: 200}}, Kept: {Rect: {anchor: Top, size: 20}}}}");
  Object& icon = Make("Rect: {anchor: TopEdge, at: [0, 5], size: [0, 20]}");
  icon.SetParent(&At("Box"), /*keepLocalPlace=*/true);
  // Box reaches up to 1060, so a top edge anchored 5 above it lies at 1065.
  EXPECT_THAT(icon.Get<Rect>()->WorldBounds(), Spans(Vec2(440, 1045), Vec2(640, 1065)));

  At("Kept").SetParent(&At("Box"));
  EXPECT_THAT(At("Box/Kept").Position(), IsNear(Vec3(540, 1920, 0), 0.01f));
}

TEST_F(LayoutTest, ACanvasStaysOnTheScreenWhileItsOwnerWalksAbout) {
  Show(R"(
children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Enemy: {position: [3, 0, 0], rotation: 70, scale: 2, children: {Screen: {Canvas: {}, children: {Bar: {Rect: {}}}}}}
)");
  At("Enemy").SetPosition(Vec3(0));
  EXPECT_THAT(The<Rect>("Enemy/Screen").WorldBounds(), Spans(Vec2(0), Vec2(1080, 1920)));
  EXPECT_THAT(Canvas::FromWorld(At("Enemy").Position()), IsNear(Vec3(kMiddle, 10), 0.01f));
  At("Enemy/Screen/Bar").SetPosition({100, 200, 0});
  EXPECT_THAT(The<Rect>("Enemy/Screen/Bar").AnchoredPosition(), IsNear(Vec2(100, 200) - kMiddle, 0.01f));
}

TEST_F(LayoutTest, AStackLinesUpOnlyItsActiveChildren) {
  Show(R"(
Rect: {}
Stack: {direction: Row, spacing: 10, padding: 5, fit: true}
children: {A: {Rect: {size: [100, 40]}}, B: {Rect: {size: [60, 80]}}, C: {Rect: {anchor: Left, size: [20, 20]}}}
)");
  // Widths 100 + 60 + 20, two gaps of 10 and two paddings of 5 make 210.
  EXPECT_EQ(The<Rect>(".").Size(), Vec2(210, 90));
  At("B").SetActive(false);
  Step();
  EXPECT_THAT(The<Rect>("A").WorldBounds(), Spans(Vec2(-65, -20), Vec2(35, 20)));
  EXPECT_THAT(The<Rect>("C").WorldBounds(), Spans(Vec2(45, -10), Vec2(65, 10)));

  At("B").SetActive(true);
  The<Stack>(".").direction = Stack::Direction::Grid;
  Step();
  // Each cell is as wide as the widest child and as tall as the tallest, 100 by 80, in two columns
  // and two rows.
  EXPECT_EQ(The<Rect>(".").Size(), Vec2(220, 180));
  EXPECT_THAT(The<Rect>("C").WorldBounds(), Spans(Vec2(-65, -55), Vec2(-45, -35)));
}

TEST_F(LayoutTest, ASliderClampsAndCarriesItsHandle) {
  Show(R"(
Rect: {size: [40, 200], pivot: 0}
Slider: {value: 5, maxValue: 20, fill: Fill, handle: Handle, vertical: true}
children: {Fill: {Image: {}}, Handle: {Rect: {size: 10}}}
)");
  EXPECT_THAT(The<Rect>("Fill").WorldBounds(), Spans(Vec2(0), Vec2(40, 50)));
  // NAN comes after 10, so a height merely left over would show as 100.
  const std::vector<std::pair<float, float>> heights{{99.0f, 200.0f}, {-1.0f, 0.0f}, {10.0f, 100.0f}, {NAN, 0.0f}};
  for (const auto& [value, height] : heights) {
    The<Slider>(".").SetValue(value);
    EXPECT_THAT(The<Rect>("Fill").WorldBounds(), Spans(Vec2(0), Vec2(40, height))) << value;
    EXPECT_THAT(At("Handle").Position(), IsNear(Vec3(20, height, 0), 0.01f)) << value;
  }
}

}  // namespace
}  // namespace engine
