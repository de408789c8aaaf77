// Every door of every stage, met as a player meets it: walking up to its fence by the stick, anywhere across it.
#include "combat/map/DoorSystem.h"
#include "combat/ui/HealthBar.h"
#include "combat/ui/OpenChest.h"
#include "engine/render/Model.h"
#include "engine/ui/Text.h"
#include "support/Shown.h"
#include "support/StageTest.h"

namespace {

// The stages that have doors.
constexpr int kStages[] = {2, 3, 4, 5, 6, 7, 1002};

// Where across the fence he walks up to it, from its drawn left end (0) to its drawn right end (1).
constexpr float kAcross[] = {0, 0.2f, 0.5f, 0.8f, 1};

constexpr float kRoom = 4;  // canvas units that the door's words keep from the screen's edge

std::string Print(const Region& region) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", region.min.x, region.min.y, region.max.x, region.max.y);
}

// What the models below the object fill, as drawn now.
Bounds DrawnBounds(const Object& object) {
  Bounds bounds;
  for (const Model* model : object.GetAllBelow<Model>()) bounds.Include(model->WorldBounds());
  return bounds;
}

// How far a point of the ground lies within the spot's drawn figure; below 0 outside it.
float WithinDrawn(const Marker& marker, const Vec3& point) {
  const Vec3 scale = marker.Owner().WorldScale();
  const Vec2 half = marker.size * Vec2(scale.x, scale.z) * 0.5f;
  const Vec2 at = Vec2(point.x, point.z) - Vec2(marker.Position().x, marker.Position().z) - marker.offset;
  return glm::min(half.x - std::abs(at.x), half.y - std::abs(at.y));
}

class DoorTest : public StageTest, public testing::WithParamInterface<std::tuple<int, float>> {
 protected:
  void SetUp() override {
    LaunchHome(Veteran());
    EnterStage(std::get<0>(GetParam()));
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Stage().SetLightDuration(600);
  }

  // The words that the door shows, with the plate that they lie on.
  static const Rect& Words(const DoorSystem& door) {
    for (const Text* text : door.Owner().GetAllBelow<Text>()) {
      if (text->text == "Stand here to open") return *text->Owner().Parent()->Get<Rect>();
    }
    throw std::runtime_error("the door does not say where to stand");
  }

  // The door's words are wholly on the screen and clear of the hunter and of all that the interface draws: his health
  // bar, the bar that fills over him, the stick's knob.
  static void ExpectWordsReadable(const DoorSystem& door) {
    const Rect& plate = Words(door);
    ASSERT_TRUE(plate.Owner().IsActive());
    const Region words = ShownRect(plate);
    const Region screen{Vec2(kRoom), Canvas::ScreenSize() - kRoom};
    EXPECT_EQ(words.Within(screen), words) << "cut by the screen's edge";
    EXPECT_FALSE(Overlap(words, ShownBox(DrawnBounds(Hunter().Owner())))) << "under the hunter";
    const std::vector<std::pair<Region, std::string>> drawn = DrawnInterface();
    for (const std::string_view part : {"Bars/Health", "Bars/Opening", "Ring/Knob"}) {
      EXPECT_TRUE(
          std::ranges::any_of(drawn, [&](const auto& shown) { return shown.second.find(part) != std::string::npos; }))
          << part << " is not drawn";
    }
    for (const auto& [region, path] : drawn) {
      EXPECT_FALSE(Overlap(words, region)) << "under " << path << ": " << Print(words) << " and " << Print(region);
    }
  }
};

TEST_P(DoorTest, TakesAHunterWhoWalksIntoItsFenceAnywhereAcrossIt) {
  const float across = std::get<1>(GetParam());
  for (DoorSystem* door : Stage().currentMap->Owner().GetAllBelow<DoorSystem>()) {
    SCOPED_TRACE(door->Owner().Path());
    Bounds fence;
    for (const Ref<DoorSystem_Wall>& wall : door->lstWall) fence.Include(DrawnBounds(wall->Owner()));
    const float radius = Hunter().Owner().Get<Character>()->WorldRadius();
    const float x = glm::mix(fence.min.x + radius, fence.max.x - radius, across);
    Hunter().Owner().SetPosition({x, 0, fence.min.z - 4});
    const float light = Stage().currentLightTime();
    driver->Stick({0, 1});
    ASSERT_TRUE(driver->PlayUntil([&] { return Hunter().ChestBar->IsRunning(); }, 2)) << "nothing fills at " << x;
    // Leaning on the fence, he stands on the spot as drawn.
    driver->Play(0.3f);
    EXPECT_GT(WithinDrawn(*door->ProgressZone, Hunter().Position()), 0.1f) << "beside the spot at " << x;
    EXPECT_LT(Hunter().Position().z, fence.min.z);
    ExpectWordsReadable(*door);

    EXPECT_TRUE(driver->PlayUntil([&] { return door->IsFilled(); }, 2)) << "pinned at " << x;
    EXPECT_TRUE(driver->PlayUntil([&] { return Hunter().Position().z > fence.max.z + 1; }, 4)) << "still shut";
    EXPECT_LT(Stage().currentLightTime(), light - 1) << "the light stood still";
    driver->Stick({0, 0});
    driver->Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Every, DoorTest, testing::Combine(testing::ValuesIn(kStages), testing::ValuesIn(kAcross)),
                         [](const auto& info) {
                           return fmt::format("Stage{}At{}", std::get<0>(info.param),
                                              static_cast<int>(std::get<1>(info.param) * 100));
                         });

}  // namespace
