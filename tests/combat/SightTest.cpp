// What the camera shows of a stage: the way ahead as it opens, and the hunter whatever stands before him.
#include <set>

#include "support/StageTest.h"
#include "support/Stills.h"

namespace {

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
