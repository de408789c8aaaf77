/*
 * Sends pointer, wheel, key and text events to widgets and checks who answers. All of it runs with
 * game time stopped, so scrolling and dragging must not depend on the scaled clock. Tests show a
 * screen from YAML, press, move and lift at canvas positions, and compare recorded clicks, offsets
 * or stick directions. Widgets later in the list lie over earlier ones. A step between events
 * matters, because some changes are taken up only with the next frame.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using Outcome = Reach::Outcome;

// Popups stop game time, so that is how input is tested.
class InputTest : public UiTest {
 protected:
  InputTest() { Time::SetScale(0); }

  Outcome ReachOf(std::string_view path) { return ui.FindReach(At(path)).outcome; }
};

TEST_F(InputTest, TheTopmostWidgetTakesTheTouch) {
  Show(R"(
Canvas:
children:
  Popup: {active: false, Canvas: 1, children: {P: {Button: {}}}}
  A: {Rect: {size: 400}, Button: {}, children: {Inner: {Rect: {size: 100}, Button: {}}}}
  Caption: {Text: Hello, Image: {}}
  Cover: {Rect: {anchor: Top, size: [1080, 860]}, Image: {takesTouches: true}}
)");
  RecordClicks();
  // Inner lies over the middle of A. Caption is listed later, but does not take touches and lets
  // the click through.
  EXPECT_EQ(ClickAt(kMiddle), "Inner");
  EXPECT_EQ(ClickAt(kMiddle + Vec2(150, 0)), "A");
  // A reaches 200 above the middle, but Cover lies over it here and has no button, so the click is
  // swallowed.
  EXPECT_EQ(ClickAt(kMiddle + Vec2(0, 150)), "");
  // A's own middle belongs to Inner, so the reach must offer another point where A can be hit. It
  // is in pixels and is divided back into canvas units.
  EXPECT_EQ(ClickAt(ui.FindReach(At("A")).pixel / Canvas::PixelsPerUnit()), "A");

  At("Popup").SetActive(true);
  EXPECT_EQ(ClickAt(kMiddle), "P");
  // The popup's canvas has order 1 and covers A, and the reach names what is in the way.
  EXPECT_EQ(ui.FindReach(At("A")).cover, &At("Popup/P"));
}

TEST_F(InputTest, GroupsDecideWhetherAButtonAnswersBlocksOrLetsThrough) {
  Show("{Canvas: {}, children: {Under: {Button: {}}, Group: {CanvasGroup: {}, children: {Over: {Button: {}}}}}}");
  RecordClicks();
  struct Case {
    float alpha;
    bool interactable;
    bool blocksTouches;
    std::string clicked;
  };
  // A group that is not interactive still stops the touch, so nothing is clicked; one that does
  // not block, or is fully transparent, lets it fall to Under.
  for (const Case& c :
       {Case{1, true, true, "Over"}, {1, false, true, ""}, {1, true, false, "Under"}, {0, true, true, "Under"}}) {
    auto& group = The<CanvasGroup>("Group");
    std::tie(group.alpha, group.interactable, group.blocksTouches) = std::tie(c.alpha, c.interactable, c.blocksTouches);
    EXPECT_EQ(ClickAt(kMiddle), c.clicked);
  }
  // The last case left alpha at 0, so Over counts as hidden and only Under is listed.
  EXPECT_EQ(ReachOf("Group/Over"), Outcome::Hidden);
  EXPECT_THAT(ui.VisibleButtons(), testing::ElementsAre(&The<Button>("Under")));
}

// Three presses end without a click: one lifted outside the button, one whose button was hidden
// for a frame but is back under the finger by the time it lifts, and one whose button is destroyed
// while held.
TEST_F(InputTest, APressIsCalledOffBySlidingAwayHidingOrDestruction) {
  Show("{Canvas: {}, children: {A: {Rect: {size: 200}, Button: {}}}}");
  RecordClicks();
  Point(Kind::PointerDown, kMiddle);
  Point(Kind::PointerUp, kMiddle + 300.0f);

  Point(Kind::PointerDown, kMiddle);
  At("A").SetActive(false);
  Step();
  At("A").SetActive(true);
  Point(Kind::PointerUp, kMiddle);

  Point(Kind::PointerDown, kMiddle);
  At("A").Destroy();
  Step();
  Point(Kind::PointerMove, kMiddle + 50.0f);
  Point(Kind::PointerUp, kMiddle);
  EXPECT_EQ(clicks, "");
}

TEST_F(InputTest, TapsFallThroughTheClearPartOfAPicture) {
  Show(R"(
Canvas:
children:
  Under: {Button: {}}
  Arrow: {Rect: {size: 400}, Button: {}, Image: {sprite: Sprites/Icons/ArrowDown, minimumTapAlpha: 0.5}}
)");
  RecordClicks();
  // Both points are inside the button's square. The first falls on a solid part of the arrow, the
  // second where its alpha is below 0.5.
  EXPECT_EQ(ClickAt(kMiddle + Vec2(-110, -20)), "Arrow");
  EXPECT_EQ(ClickAt(kMiddle + Vec2(-110, 60)), "Under");
}

// Shows three rows of 400 in a window of 600. At rest A spans +300 to -100 from the middle, B -100
// to -500 and C lies below that; the furthest scroll is 1200 - 600 = 600.
class ScrollTest : public InputTest {
 protected:
  ScrollTest() {
    Show(R"(
Canvas:
children:
  List:
    Rect: {size: 600}
    ScrollList: {content: Rows}
    children:
      Rows:
        Rect: TopEdge
        Stack: {spacing: 0, fit: true}
        children:
          A: {Rect: {anchor: Wide, size: 400}, Button: {}}
          B: {Rect: {anchor: Wide, size: 400}, Button: {}}
          C: {Rect: {anchor: Wide, size: 400}, Button: {}}
)");
    RecordClicks();
  }

  float Offset() { return The<ScrollList>("List").Offset(); }
};

TEST_F(ScrollTest, WhatIsScrolledOutCannotBeTouchedUntilTheWheelBringsItIn) {
  EXPECT_EQ(ClickAt(kMiddle - Vec2(0, 250)), "B");
  // This point is on B but below the window's edge at -300, so it must hit nothing.
  EXPECT_EQ(ClickAt(kMiddle - Vec2(0, 350)), "");
  EXPECT_EQ(ReachOf("List/Rows/C"), Outcome::OffScreen);
  EXPECT_EQ(ui.VisibleButtons().size(), 2);

  Point(Kind::PointerMove, kMiddle);
  Send({Kind::Wheel, {0, -50}});
  // The wheel asks for more than there is, and the offset stops at its limit.
  EXPECT_EQ(Offset(), 600);
  EXPECT_EQ(ReachOf("List/Rows/C"), Outcome::Reached);

  At("List/Rows/A").SetActive(false);
  Step(2);
  // With A gone the content is 800 high, so the offset has to come back to 800 - 600 = 200.
  EXPECT_EQ(Offset(), 200);
}

TEST_F(ScrollTest, ADragCancelsTheButtonAndCoastsToRestButASlipStillClicks) {
  Point(Kind::PointerDown, kMiddle);
  // Ten units is within the slip allowed for a click, and it must not scroll either: the drag
  // below ends at 100, not 110.
  Point(Kind::PointerMove, kMiddle + Vec2(0, 10));
  Point(Kind::PointerUp, kMiddle + Vec2(0, 10));
  EXPECT_EQ(std::exchange(clicks, {}), "A");

  Point(Kind::PointerDown, kMiddle);
  for (float y = 10; y <= 100; y += 10) Point(Kind::PointerMove, kMiddle + Vec2(0, y));
  EXPECT_NEAR(Offset(), 100, 0.01f);
  Point(Kind::PointerUp, kMiddle + Vec2(0, 100));
  Play(2);
  const float rest = Offset();
  // It coasts on past 200 after the finger lifts, but friction stops it before the end at 600.
  EXPECT_THAT(rest, testing::AllOf(testing::Gt(200), testing::Lt(600)));
  Play(1);
  EXPECT_EQ(Offset(), rest);
  EXPECT_EQ(clicks, "");
}

TEST_F(InputTest, AFieldTakesWholeCharactersWhileFocused) {
  Show(R"(
Canvas:
children:
  Field:
    Rect: {size: 400}
    InputField: {label: Label, placeholder: Hint, maxLength: 4}
    children: {Label: {Text: {}}, Hint: {Text: Code}}
)");
  auto& field = The<InputField>("Field");
  Send({Kind::Text, {}, "no"});
  EXPECT_TRUE(At("Field/Hint").IsActive());

  Tap(kMiddle);
  // The newline, the stray byte and the tab are dropped. The limit of 4 counts characters, not
  // bytes: these four take nine bytes, and z comes too late.
  Send({Kind::Text, {}, "a\n\xff\tñ∞€z"});
  EXPECT_EQ(The<Text>("Field/Label").text, "añ∞€");
  EXPECT_FALSE(At("Field/Hint").IsActive());
  // Each backspace removes a whole character, though these two take three bytes apiece.
  Send({Kind::Backspace});
  Send({Kind::Backspace});
  field.multiLine = true;
  Send({Kind::Enter});
  // A tap elsewhere takes the focus away, so the x that follows is ignored.
  Tap(Vec2(10));
  Send({Kind::Text, {}, "x"});
  EXPECT_EQ(field.text, "añ\n");

  Tap(kMiddle);
  // A field that is hidden while focused must give the focus up.
  At("Field").SetActive(false);
  Step();
  EXPECT_EQ(ui.Focused(), nullptr);
}

class JoystickTest : public InputTest {
 protected:
  JoystickTest() {
    Show(R"(
Canvas:
children:
  Stick: {use: Prefabs/UI/Kit/Joystick, Joystick: {radius: 100}}
  Notice: {Rect: {size: 300}, Button: {}}
  Dim: {active: false, Image: {takesTouches: true}}
)");
  }

  Vec2 Direction() { return The<Joystick>("Stick").Direction(); }
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndLetsGoWhenHidden) {
  Point(Kind::PointerDown, {200, 300});
  EXPECT_THAT(At("Stick/Ring").Position(), IsNear(Vec3(200, 300, 0), 0.01f));
  Point(Kind::PointerMove, {250, 300});
  EXPECT_THAT(Direction(), IsNear(Vec2(0.5f, 0), 0.001f));
  Point(Kind::PointerMove, {500, 700});
  // The finger is (300, 400) from where it went down, 500 in all, so the push keeps its direction
  // and is cut to length 1.
  EXPECT_THAT(Direction(), IsNear(Vec2(0.6f, 0.8f), 0.001f));

  At("Stick").SetActive(false);
  // Hiding lets go at once, before any step. The finger lifts while the stick is hidden, so a
  // later move must not push it.
  EXPECT_EQ(Direction(), Vec2(0));
  Point(Kind::PointerUp, {500, 700});
  At("Stick").SetActive(true);
  Point(Kind::PointerMove, {600, 700});
  EXPECT_EQ(Direction(), Vec2(0));
  EXPECT_FALSE(At("Stick/Ring").IsActive());
}

// A finger that is already down when the stick comes, or when what lay over it goes, pushes it at once, as far as it
// has been dragged from where it went down.
TEST_F(JoystickTest, TakesAFingerHeldSinceBeforeItCouldBeReached) {
  // Two ways to put the stick out of reach: switching it off, or laying Dim over it.
  const std::function<void(bool)> hideStick[] = {
      [&](bool hidden) { At("Stick").SetActive(!hidden); },
      [&](bool hidden) { At("Dim").SetActive(hidden); },
  };
  for (const auto& hide : hideStick) {
    hide(true);
    Step();
    Point(Kind::PointerDown, {200, 300});
    Point(Kind::PointerMove, {200, 350});
    EXPECT_EQ(Direction(), Vec2(0));
    hide(false);
    Step();
    EXPECT_THAT(Direction(), IsNear(Vec2(0, 0.5f), 0.001f));
    EXPECT_THAT(At("Stick/Ring").Position(), IsNear(Vec3(200, 300, 0), 0.01f));
    // Lifting the finger here keeps the first round from holding the stick in the second.
    Point(Kind::PointerUp, {200, 350});
    EXPECT_EQ(Direction(), Vec2(0));
  }

  // So is one on whose place a button has come, once it has slid off that button; its ring comes up a full push
  // behind the finger, where it is seen, rather than under the button.
  At("Dim").SetActive(true);
  Step();
  Point(Kind::PointerDown, kMiddle);
  At("Dim").SetActive(false);
  Point(Kind::PointerMove, kMiddle + Vec2(0, 100));
  EXPECT_EQ(Direction(), Vec2(0)) << "still on the button";
  // Notice ends 150 above the middle. At 250 the finger is off it, and the ring appears one radius
  // of 100 behind, at 150.
  Point(Kind::PointerMove, kMiddle + Vec2(0, 250));
  EXPECT_THAT(Direction(), IsNear(Vec2(0, 1), 0.001f));
  EXPECT_THAT(At("Stick/Ring").Position(), IsNear(Vec3(kMiddle + Vec2(0, 150), 0), 0.01f));
  Point(Kind::PointerUp, kMiddle + Vec2(0, 250));

  // And one that the stick held when it was hidden and shown again between two frames.
  Point(Kind::PointerDown, {200, 300});
  At("Stick").SetActive(false);
  // No step falls between the two calls, and the finger is still down, so the stick takes it up
  // again from (200, 300).
  At("Stick").SetActive(true);
  Point(Kind::PointerMove, {200, 350});
  EXPECT_THAT(Direction(), IsNear(Vec2(0, 0.5f), 0.001f));
  Point(Kind::PointerUp, {200, 350});

  // Not a finger that a button holds, nor one that has been lifted.
  Point(Kind::PointerDown, kMiddle);
  Point(Kind::PointerMove, kMiddle + Vec2(0, 60));
  EXPECT_EQ(Direction(), Vec2(0));
  At("Stick").SetActive(false);
  Point(Kind::PointerUp, kMiddle);
  At("Stick").SetActive(true);
  Step();
  EXPECT_EQ(Direction(), Vec2(0));
}

TEST_F(JoystickTest, KeysAndAHoldPushItExceptWhileItIsCovered) {
  ui.HoldStick({0, -0.5f});
  // Keys outrank the hold and are cut to length 1. Once they return to zero, the hold set earlier
  // counts again.
  Send({Kind::StickKeys, {1, 1}});
  EXPECT_THAT(Direction(), IsNear(glm::normalize(Vec2(1)), 0.001f));
  Send({Kind::StickKeys, {0, 0}});
  EXPECT_EQ(Direction(), Vec2(0, -0.5f));

  At("Dim").SetActive(true);
  Step();
  // Covering the stick silences the hold without forgetting it, so it pushes again as soon as Dim
  // is gone.
  EXPECT_EQ(Direction(), Vec2(0));
  EXPECT_EQ(ReachOf("Stick"), Outcome::Covered);
  At("Dim").SetActive(false);
  Step();
  EXPECT_EQ(Direction(), Vec2(0, -0.5f));
}

}  // namespace
}  // namespace engine
