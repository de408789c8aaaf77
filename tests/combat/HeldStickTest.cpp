// A finger or a key held down before the hunter may move moves him as soon as he may: through a stage's opening, into
// the home world, and as a popup goes.
#include "core/SceneIndex.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
#include "home/player/PlayerSafeZone.h"
#include "home/world/GameplayManager.h"
#include "support/StageTest.h"

namespace {

using Kind = PlatformEvent::Kind;

constexpr float kAtOnce = 0.25f;  // seconds: the stick's ring is up and his feet are moving

class HeldStick : public StageTest, public testing::WithParamInterface<bool> {
 protected:
  bool ByFinger() const { return GetParam(); }

  // Northward, by a drag from the lower middle of the screen, or by the up key.
  void Hold() {
    const Vec2 down = Vec2(driver->Device().ScreenSize()) * Vec2(0.5f, 0.25f);
    if (ByFinger()) {
      driver->Device().Post({Kind::PointerDown, down});
      driver->Step();
      driver->Device().Post({Kind::PointerMove, down + Vec2(0, 80)});
    } else {
      driver->Device().Post({Kind::StickKeys, {0, 1}});
    }
    driver->Step();
  }

  // Whoever walks there goes a little way north within moments.
  bool MovesAtOnce(const std::function<Vec3()>& feet) {
    const float from = feet().z;
    return driver->PlayUntil([&] { return feet().z > from + 0.3f; }, kAtOnce);
  }

  static Vec3 HuntersFeet() { return Hunter().Position(); }
  static Vec3 WalkersFeet() { return Player::instance->Position(); }
  static bool StickIsUp() {
    Joystick* stick = Use<Ui>().RunningJoystick();
    return stick && Use<Ui>().FindReach(stick->Owner());
  }
};

TEST_P(HeldStick, ThroughTheMarshsOpening) {
  LaunchHome(Veteran());
  driver->Stage(2);
  AwaitScene(kCombatScene);
  Hold();  // on the loading screen, and through the whole first look at the boss
  ASSERT_TRUE(driver->PlayUntil(StickIsUp, 20));
  EXPECT_TRUE(MovesAtOnce(HuntersFeet));
  for (const char* hint : {"Hand", "Hint"}) EXPECT_FALSE(Driver::At(fmt::format("Canvas/Prompt/{}", hint)).IsActive());
  Photograph(fmt::format("marsh-opening-{}-held", ByFinger() ? "drag" : "key"));
}

TEST_P(HeldStick, FromTheLoaderIntoTheHomeWorld) {
  Store(Graduate());
  Launch();
  Hold();
  AwaitScene(kHomeScene);
  ASSERT_TRUE(driver->PlayUntil([] { return StickIsUp() && Player::instance->canMove; }, 5));
  EXPECT_TRUE(MovesAtOnce(WalkersFeet));
}

TEST_P(HeldStick, AsAPopupGoes) {
  EnterForest();
  BeginEmptyBattle();
  LoadAsset<Template>("Prefabs/Stage/Chest")->CopyAt(Hunter().Position());
  ASSERT_TRUE(driver->PlayUntil([] { return Screens().CS_PopupRewardChest->IsRunning(); }, 3));
  driver->Play(0.5f);
  driver->Tap(Screens().CS_PopupRewardChest->btnClose->Owner());
  Hold();  // while it shrinks away
  ASSERT_TRUE(driver->PlayUntil([] { return !Screens().CS_PopupRewardChest->IsRunning(); }, 3));
  EXPECT_TRUE(MovesAtOnce(HuntersFeet));
}

// The marsh, entered by its portal once the forest is won, with one finger held the whole way from the moment it went
// down until the stick is back after the first look at the boss. Still or sliding about while the scenes change, it
// walks him as soon as the stick is up, and the drawn stick and its words go.
class HeldIntoAStage : public StageTest {};

TEST_F(HeldIntoAStage, WalksHimThereHoweverItWasHeld) {
  enum class Down {
    BeforeThePortal,
    AsThePortalFades,
    OnTheLoadingScreen,
    AsTheBossIsShown,
    WhereTheStagesButtonWillBe
  };
  struct Case {
    Down down;
    bool sliding;
    std::string what;
  };
  const std::vector<Case> cases{
      {Down::BeforeThePortal, false, "before the portal, held still"},
      {Down::BeforeThePortal, true, "before the portal, sliding"},
      {Down::AsThePortalFades, false, "as the portal fades, held still"},
      {Down::AsThePortalFades, true, "as the portal fades, sliding"},
      {Down::OnTheLoadingScreen, false, "on the loading screen, held still"},
      {Down::OnTheLoadingScreen, true, "on the loading screen, sliding"},
      {Down::AsTheBossIsShown, false, "as the boss is shown, held still"},
      {Down::AsTheBossIsShown, true, "as the boss is shown, sliding"},
      {Down::WhereTheStagesButtonWillBe, true, "on the loading screen where the settings button comes, sliding off it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::MainData record = Veteran();
    record.gates[0] = {.isUnlock = true, .isComplete = true};
    record.gates[1].isUnlock = true;
    LaunchHome(record);
    const Vec2 screen(driver->Device().ScreenSize());
    Vec2 down = screen * Vec2(0.5f, 0.3f);
    Vec2 pushed = down + Vec2(0, 80);
    int frame = 0;
    bool isDown = false;
    const auto press = [&] {
      driver->Device().Post({Kind::PointerDown, down});
      driver->Step();
      driver->Device().Post({Kind::PointerMove, pushed});
      isDown = true;
    };
    // Frame by frame, sliding the finger about its place if it slides.
    const auto playUntil = [&](const std::function<bool()>& condition) {
      for (int frames = 0; !condition(); ++frames) {
        if (frames == 60 * 20) return false;
        if (isDown && c.sliding) driver->Device().Post({Kind::PointerMove, pushed + Vec2(frame % 9, frame % 5) * 4.0f});
        driver->Step();
        ++frame;
      }
      return true;
    };

    Player::instance->Owner().SetPosition(Driver::At("//Portal1").Position() - Vec3(0, 0, 4));
    if (c.down == Down::BeforeThePortal) {
      press();
    } else {
      driver->Stick({0, 1});
    }
    ASSERT_TRUE(playUntil([] { return !GameplayManager::instance->Walker().canMove; })) << "the portal took him";
    driver->Stick({0, 0});
    if (c.down == Down::AsThePortalFades) press();
    ASSERT_TRUE(playUntil([] { return Scenes::ActiveIndex() == kCombatScene; }));
    if (c.down == Down::WhereTheStagesButtonWillBe) {
      down =
          Vec2(Driver::At("Canvas/Hud/Settings").Get<Rect>()->WorldBounds().At({0.5f, 0.5f})) * Canvas::PixelsPerUnit();
      pushed = down + Vec2(-40, -300);
    }
    if (c.down == Down::OnTheLoadingScreen || c.down == Down::WhereTheStagesButtonWillBe) press();
    ASSERT_TRUE(playUntil([] { return Stage().currentMap != nullptr; }));
    if (c.down == Down::AsTheBossIsShown) press();
    ASSERT_TRUE(playUntil([] {
      return Stage().joystickObject->IsActive() && !Screens().CS_PopupLoading->Owner().IsActive();
    })) << "the stage began";

    const Vec3 from = Hunter().Position();
    EXPECT_TRUE(driver->PlayUntil([&] { return glm::distance(Hunter().Position(), from) > 0.3f; }, kAtOnce));
    EXPECT_TRUE(Use<Ui>().RunningJoystick()->IsShown());
    if (c.down == Down::WhereTheStagesButtonWillBe) Photograph("marsh-drag-held-from-under-the-settings-button");
    driver->Play(2);  // as the words to set out come up
    for (const char* hint : {"Hand", "Hint"}) {
      EXPECT_FALSE(Driver::At(fmt::format("Canvas/Prompt/{}", hint)).IsActive()) << hint;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ByFingerAndByKey, HeldStick, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Finger" : "Key"; });

}  // namespace
