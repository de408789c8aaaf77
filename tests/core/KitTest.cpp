/*
 * Shows a kit button behind a kit panel that holds a second button, then checks which of them a
 * touch can reach and how the button's face moves when pressed.
 */
#include "core/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

using namespace engine;

class KitTest : public UiTest {
 protected:
  KitTest() {
    RegisterCore();
    Show(R"(
Canvas:
children:
  Behind: {use: Prefabs/UI/Kit/Button, Rect: {anchor: Bottom}}
  Panel:
    use: Prefabs/UI/Kit/Panel
    with: {onClose: {target: /Panel, call: SetActive, with: false}}
    children:
      Window/Body/Buy: {use: Prefabs/UI/Kit/Button}
)");
    // Game time stands still, so closing and pressing have to work without it.
    Time::SetScale(0);
  }
};

TEST_F(KitTest, APanelCoversTheScreenUntilItIsClosed) {
  ASSERT_EQ(At("Panel").Children().size(), 2);
  EXPECT_TRUE(At("Panel").Child(0).Get<CanvasGroup>());
  EXPECT_FALSE(ui.FindReach(At("Behind")));
  Tap(ui.FindReach(At("Panel/Window/Close")).pixel / Canvas::PixelsPerUnit());
  EXPECT_TRUE(ui.FindReach(At("Behind")));
}

TEST_F(KitTest, TheFaceDropsOnlyWhileInteractableAndAlwaysComesBack) {
  const Rect& face = The<Rect>("//Buy/Face");
  Point(Kind::PointerDown, kMiddle);
  EXPECT_EQ(face.AnchoredPosition(), Vec2(0, -12));
  // Switched off in the middle of a press: the release must still bring the face back from -12, or
  // it would stay down.
  The<Button>("//Buy").interactable = false;
  Point(Kind::PointerUp, kMiddle);
  EXPECT_EQ(face.AnchoredPosition(), Vec2(0));
  Point(Kind::PointerDown, kMiddle);
  EXPECT_EQ(face.AnchoredPosition(), Vec2(0));
}

}  // namespace
