// A finger or a key held down before the hunter may move moves him as soon as he may: through a stage's opening, into
// the home world, and as a popup goes.
#include "core/SceneIndex.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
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

INSTANTIATE_TEST_SUITE_P(ByFingerAndByKey, HeldStick, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Finger" : "Key"; });

}  // namespace
