/*
 * Draws widgets and checks single pixels for fills, clipping, fading and sorting. Each look
 * captures a new picture, so changes to an image's fields count at once.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

class DrawingTest : public UiTest {
 protected:
  // At an offset from the middle of the screen, in canvas units.
  static Color Seen(Vec2 offset) {
    const Picture picture = Use<Renderer>().Capture();
    // Canvas offsets point up in y but picture rows run down, hence the -1.
    return picture.At(Vec2(picture.size) / 2.0f + offset * Vec2(1, -1) * Canvas::PixelsPerUnit());
  }
};

TEST_F(DrawingTest, FillsClipsAndFades) {
  Show(R"(
Canvas:
Image: {color: black}
children:
  Dial: {Rect: {size: 400}, Image: {sprite: Sprites/Kit/Round, color: "#ff0000"}}
  List:
    Rect: {at: [0, 600], size: 200}
    CanvasGroup: 0.5
    ScrollList: {content: Long}
    children: {Long: {Rect: {anchor: Top, size: 400}, Image: {}}}
)");
  // The list spans y 500 to 700, and white at half strength over black gives grey. Its content
  // hangs down to 300 and is wider than the list, so the black at 450 and at x = 150 proves
  // clipping.
  EXPECT_THAT(Seen({0, 600}), IsNear(Color(0.5f, 0.5f, 0.5f, 1), 0.02f));
  EXPECT_EQ(Seen({0, 450}), kBlack);
  EXPECT_EQ(Seen({150, 600}), kBlack);

  struct Case {
    Image::Fill fill;
    float amount;
    Vec2 filled;
    Vec2 bare;
  };
  for (const Case& c : {Case{Image::Fill::Horizontal, 0.25f, {-110, 0}, {-90, 0}},
                        {Image::Fill::Vertical, 0.75f, {0, 90}, {0, 110}},
                        {Image::Fill::Radial, 0.125f, {50, 100}, {100, 50}},
                        {Image::Fill::Radial, 0.875f, {-100, 50}, {-50, 100}}}) {
    // On a dial of 400, a quarter from the left ends at x = -100 and three quarters from the
    // bottom at y = 100. Radial fill runs clockwise from the top: 0.125 is 45 degrees, which takes
    // in (50, 100) at 27 but not (100, 50) at 63.
    The<Image>("Dial").fill = c.fill;
    The<Image>("Dial").fillAmount = c.amount;
    EXPECT_EQ(Seen(c.filled), kRed) << c.amount;
    EXPECT_EQ(Seen(c.bare), kBlack) << c.amount;
  }
}

TEST_F(DrawingTest, InTheWorldTheSortingOrderComesBeforeDistance) {
  Show(R"(
children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Near: {Rect: {size: 2}, Image: {color: "#ff0000"}}
  Far: {position: [0, 0, 1], Rect: {size: 2}, Image: {color: "#00ff00"}}
)");
  EXPECT_GT(Seen(Vec2(0)).r, Seen(Vec2(0)).g + 0.5f);
  // Far lies behind Near as seen by the camera, so only the order can bring it to the front.
  The<Image>("Far").sortingOrder = 1;
  EXPECT_GT(Seen(Vec2(0)).g, Seen(Vec2(0)).r + 0.5f);
}

}  // namespace
}  // namespace engine
