// What the camera shows of a stage: the way ahead as it opens, and the hunter whatever stands before him.
#include <set>

#include "core/SceneIndex.h"
#include "support/StageTest.h"
#include "support/Stills.h"

namespace {

// The first picture of each stage, on the usual screen and on the tallest.
class Openings : public StageTest, public testing::WithParamInterface<int> {
 protected:
  void Open(int stage, const IVec2& screen) {
    options.size = screen;
    if (stage == CombatScene_GameManager::kTutorialStage) {
      Launch();  // as a new player comes to it
      AwaitScene(kCombatScene);
      ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
    } else {
      LaunchHome(Veteran());
      EnterStage(stage);
    }
    driver->Play(1);
  }
};

// The hint to move and its stick lie in the bottom quarter of the screen: no bush, rock or tree may stand there.
TEST_P(Openings, ShowTheWayAheadWithNothingTallAcrossTheBottom) {
  constexpr float kTallest = 1;  // grass, reeds and pebbles are lower
  constexpr float kHintsShare = 0.25f;
  for (const IVec2& screen : {IVec2(540, 960), IVec2(360, 840)}) {
    Open(GetParam(), screen);
    const Camera& camera = *Camera::Main();
    for (const Still& still : StillsInView()) {
      const Bounds& box = still.bounds;
      const Vec3 top = camera.WorldToScreen({box.Center().x, box.max.y, box.max.z});  // its highest point on the screen
      const bool acrossTheHints = top.y < kHintsShare * static_cast<float>(screen.y) && top.x > 0 && top.x < screen.x;
      EXPECT_FALSE(acrossTheHints && box.max.y > kTallest) << "on " << screen.x << "x" << screen.y << ", " << box.max.y
                                                           << " high at " << box.Center().x << ", " << box.Center().z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Openings, testing::Values(1, 2, 3, 4, 5, 6, 7, 999, 1001, 1002));

using Sight = StageTest;

// Faint while the hunter is behind them, and whole again once he has walked on.
TEST_F(Sight, TreesBetweenTheCameraAndTheHunterFade) {
  EnterForest();
  const std::set<const ModelData*> trees = {
      &*LoadAsset<ModelData>("Models/Props/Pine"), &*LoadAsset<ModelData>("Models/Props/PineTall"),
      &*LoadAsset<ModelData>("Models/Props/Broadleaf"), &*LoadAsset<ModelData>("Models/Props/BroadleafAutumn")};
  const auto faintTrees = [&] {
    return std::ranges::count_if(StillsInView(),
                                 [&](const Still& still) { return trees.contains(still.model) && still.alpha < 0.5f; });
  };
  EXPECT_EQ(faintTrees(), 0);
  Hunter().Owner().SetPosition({15, 0, 29});  // in the first side pocket, with the forest to the south
  driver->Play(1);
  EXPECT_GT(faintTrees(), 0);
  driver->Stick({0, 1});
  EXPECT_TRUE(driver->PlayUntil([] { return Hunter().Position().z > 35; }, 3));
  driver->Stick({0, 0});
  driver->Play(1);
  EXPECT_EQ(faintTrees(), 0);
}

}  // namespace
