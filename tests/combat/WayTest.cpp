// The way up every stage, walked as a player walks it, by the stick: along its paths, and into each door's fence
// anywhere across it.
#include <map>
#include <ranges>
#include <set>

#include "combat/map/ChestZone.h"
#include "combat/map/DoorSystem.h"
#include "combat/ui/HealthBar.h"
#include "combat/ui/OpenChest.h"
#include "engine/render/Ground.h"
#include "engine/render/Model.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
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

// A stage with no enemies in it, long light, and a hunter whom the traps on the way hurt but cannot stop.
class WayTest : public StageTest {
 protected:
  void EnterEmpty(int stage) {
    LaunchHome(Veteran());
    EnterStage(stage);
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Stage().SetLightDuration(6000);
    Hunter().SetMaxHP(1e6f);
    Hunter().SetCurrentHP(1e6f);
    doors = Stage().currentMap->Owner().GetAllBelow<DoorSystem>();
  }

  // He stands at the fence of a door whose walls have not yet sunk.
  bool AtAShutDoor() const {
    return std::ranges::any_of(doors, [](const DoorSystem* door) {
      const Vec3 off = Hunter().Position() - door->Position();
      return std::abs(off.x) < 5 && std::abs(off.z) < 3 && door->lstWall.front()->Owner().IsActive();
    });
  }

  std::vector<DoorSystem*> doors;
};

class DoorTest : public WayTest, public testing::WithParamInterface<std::tuple<int, float>> {
 protected:
  void SetUp() override { EnterEmpty(std::get<0>(GetParam())); }

  // The words that the door shows, with the plate that they lie on.
  static const Rect& Words(const DoorSystem& door) {
    for (const Text* text : door.Owner().GetAllBelow<Text>()) {
      if (text->text == "Stand here to open") return *text->Owner().Parent()->Get<Rect>();
    }
    throw std::runtime_error("the door does not say where to stand");
  }

  // Whether any of the door's words are drawn now.
  static bool WordsShown(const DoorSystem& door) {
    return std::ranges::any_of(Use<Ui>().VisibleTexts(),
                               [&](const Text* text) { return text->Owner().GetInParents<DoorSystem>() == &door; });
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
  for (DoorSystem* door : doors) {
    SCOPED_TRACE(door->Owner().Path());
    Bounds fence;
    for (const Ref<DoorSystem_Wall>& wall : door->lstWall) fence.Include(DrawnBounds(wall->Owner()));
    // The stage's wall covers the last half unit of the fence at each end.
    const float inset = Hunter().Owner().Get<Character>()->WorldRadius() + 0.5f;
    const float x = glm::mix(fence.min.x + inset, fence.max.x - inset, across);
    Hunter().Owner().SetPosition({x, 0, fence.min.z - 4});
    const float light = Stage().currentLightTime();
    driver->Stick({0, 1});
    ASSERT_TRUE(driver->PlayUntil([&] { return Hunter().ChestBar->IsRunning(); }, 2))
        << "nothing fills at " << x << " for one who walked up to " << Hunter().Position().x << ", "
        << Hunter().Position().z;
    // Leaning on the fence, he stands on the spot as drawn.
    driver->Play(0.3f);
    EXPECT_GT(WithinDrawn(*door->ProgressZone, Hunter().Position()), 0.1f) << "beside the spot at " << x;
    EXPECT_LT(Hunter().Position().z, fence.min.z);
    ExpectWordsReadable(*door);

    EXPECT_TRUE(driver->PlayUntil([&] { return door->IsFilled(); }, 2)) << "pinned at " << x;
    // Its words go as it opens, and stay gone while he walks on through it.
    EXPECT_TRUE(driver->PlayUntil([&] { return !WordsShown(*door); }, 0.5f)) << "still asked to stand at " << x;
    const auto past = [&] { return Hunter().Position().z > fence.max.z + 1; };
    EXPECT_TRUE(driver->PlayUntil([&] { return past() || WordsShown(*door); }, 4));
    EXPECT_TRUE(past()) << (WordsShown(*door) ? "asked again on the way through" : "still shut");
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

// How far along the path lies the point of it nearest to this one.
float AlongPath(const std::vector<Vec2>& points, Vec2 point) {
  float walked = 0;
  float along = 0;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 leg = points[i + 1] - points[i];
    const float t = glm::clamp(glm::dot(point - points[i], leg) / glm::dot(leg, leg), 0.0f, 1.0f);
    if (const float off = glm::distance(point, points[i] + leg * t); off < nearest) {
      nearest = off;
      along = walked + t * glm::length(leg);
    }
    walked += glm::length(leg);
  }
  return along;
}

// The point that far along the path.
Vec2 OnPath(const std::vector<Vec2>& points, float along) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float leg = glm::distance(points[i], points[i + 1]);
    if (along <= leg) return glm::mix(points[i], points[i + 1], along / leg);
    along -= leg;
  }
  return points.back();
}

class PathTest : public WayTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { EnterEmpty(GetParam()); }
};

// He steers for a point a little way ahead on the path, as a player follows a track that he sees; only a door that has
// not opened yet may hold him up, and only while its spot fills.
TEST_P(PathTest, LeadsTheStickUpTheStageWithNoFenceAcrossIt) {
  constexpr float kAhead = 2.5f;  // how far ahead on the path he steers for
  for (const Ground* ground : Stage().currentMap->Owner().GetAllBelow<Ground>()) {
    for (const GroundRegion& path : ground->paths) {
      const std::vector<Vec2>& points = path.points;
      const float length = AlongPath(points, points.back());
      Hunter().Owner().SetPosition({points.front().x, 0, points.front().y});
      driver->Step();
      float best = 0;
      double stalled = 0;
      const float arena = Stage().currentMap->bossZone->minZ_LineZone;
      while (best < length - 1.5f && Hunter().Position().z < arena - 1) {
        const Vec2 at(Hunter().Position().x, Hunter().Position().z);
        const Vec2 goal = OnPath(points, AlongPath(points, at) + kAhead);
        driver->Stick(glm::normalize(goal - at));
        driver->Step();
        const Vec2 now(Hunter().Position().x, Hunter().Position().z);
        const float along = AlongPath(points, now);
        if (along > best + 0.02f || AtAShutDoor()) {
          best = std::max(best, along);
          stalled = 0;
        } else if ((stalled += Time::Delta()) > 1) {
          ADD_FAILURE() << "stopped at " << now.x << ", " << now.y << " on the path from " << points.front().x << ", "
                        << points.front().y;
          break;
        }
      }
    }
  }
  driver->Stick({0, 0});
}

INSTANTIATE_TEST_SUITE_P(Every, PathTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 1001, 1002));

// One who only holds the stick up is led to the arena: where a wall runs across the way it slants toward the way on,
// and nothing but a door holds him, while its spot fills and its walls sink.
TEST_P(PathTest, HoldingTheStickUpLeadsToTheArena) {
  const float arena = Stage().currentMap->bossZone->minZ_LineZone;
  driver->Stick({0, 1});
  float best = Hunter().Position().z;
  double stalled = 0;
  while (Hunter().Position().z < arena - 1) {
    driver->Step();
    if (Hunter().Position().z > best + 0.02f || AtAShutDoor()) {
      best = std::max(best, Hunter().Position().z);
      stalled = 0;
    } else if ((stalled += Time::Delta()) > 1) {
      FAIL() << "pinned at " << Hunter().Position().x << ", " << Hunter().Position().z;
    }
  }
  driver->Stick({0, 0});
}

// One who holds the stick up from anywhere on a painted path, on its middle line or along either edge, or from a chest
// that he has opened, is led to the arena: no railing or wall across the way holds him, only a door while its spot
// fills and its walls sink.
TEST_P(PathTest, HoldingTheStickUpFromAnywhereOnThePathsLeadsToTheArena) {
  constexpr float kSpacing = 1;  // between starts along a path
  constexpr float kCell = 0.1f;  // where a walk meets the way of one that got there, it goes on as that one did
  const float radius = Hunter().Owner().Get<Character>()->WorldRadius();
  std::vector<Vec2> starts;
  for (const Ground* ground : Stage().currentMap->Owner().GetAllBelow<Ground>()) {
    for (const GroundRegion& path : ground->paths) {
      const std::vector<Vec2>& points = path.points;
      const float length = AlongPath(points, points.back());
      for (float along = 0; along <= length; along += kSpacing) {
        const Vec2 middle = OnPath(points, along);
        const Vec2 ahead =
            OnPath(points, std::min(along + 0.1f, length)) - OnPath(points, std::max(along - 0.1f, 0.0f));
        const Vec2 side = glm::normalize(Vec2(-ahead.y, ahead.x)) * (path.width / 2 - radius);
        starts.insert(starts.end(), {middle - side, middle, middle + side});
      }
    }
  }
  // A chest's spot would stop him with its popup, and that is no railing.
  for (ChestZone* chest : Stage().currentMap->Owner().GetAllBelow<ChestZone>()) {
    starts.emplace_back(chest->Position().x, chest->Position().z);
    chest->Owner().SetActive(false);
  }
  ASSERT_GT(starts.size(), 100U);

  const float arena = Stage().currentMap->bossZone->minZ_LineZone;
  const auto cell = [](Vec2 at) { return std::pair(std::lround(at.x / kCell), std::lround(at.y / kCell)); };
  std::set<std::pair<long, long>> led;      // the cells that walks to the arena went through
  std::map<std::string, std::string> held;  // where he was held, to the unit, with the first walk that was held there
  driver->Stick({0, 1});
  for (const Vec2& start : starts) {
    Hunter().Owner().SetPosition({start.x, 0, start.y});
    driver->Step();
    std::vector<std::pair<long, long>> way;
    float best = Hunter().Position().z;
    double stalled = 0;
    while (Hunter().Position().z < arena - 1) {
      const Vec2 at(Hunter().Position().x, Hunter().Position().z);
      if (led.contains(cell(at))) break;
      way.push_back(cell(at));
      driver->Step();
      if (Hunter().Position().z > best + 0.02f || AtAShutDoor()) {
        best = std::max(best, Hunter().Position().z);
        stalled = 0;
      } else if ((stalled += Time::Delta()) > 1) {
        const Vec3 now = Hunter().Position();
        held.try_emplace(
            fmt::format("({:.0f}, {:.0f})", now.x, now.z),
            fmt::format("({:.2f}, {:.2f}), walking up from ({:.1f}, {:.1f})", now.x, now.z, start.x, start.y));
        way.clear();
        break;
      }
    }
    led.insert(way.begin(), way.end());
  }
  driver->Stick({0, 0});
  for (const std::string& walk : std::views::values(held)) ADD_FAILURE() << "held at " << walk;
}

}  // namespace
