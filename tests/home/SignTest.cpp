// What a sign of the home worlds must be wherever the camera comes to rest, with the interface as full as it gets:
// wholly on the screen, shown in full and clear of the interface, of the squares and of every other sign, or wholly
// off the screen.
#include "engine/render/Marker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/player/Player.h"
#include "home/player/VisitZone.h"
#include "home/tutorial/TutorialStep.h"
#include "home/ui/UIManager.h"
#include "home/world/GameplayManager.h"
#include "home/world/TravelZone.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace {

constexpr float kRoom = 6;  // canvas units that a sign keeps from the screen's edge and from whatever it must not touch
constexpr float kBefore = 3;
constexpr std::string_view kWell = "IdleStation";  // how far short of a square a walker who comes up to it stops

Region Grown(Region region, float by) { return {region.min - by, region.max + by}; }

// Points of a square's figure on the ground, a few to a unit, as the camera shows them.
std::vector<Vec2> ShownFigure(const Marker& marker) {
  const Vec3 scale = marker.Owner().WorldScale();
  const Vec2 half = marker.size * Vec2(scale.x, scale.z) * 0.5f;
  std::vector<Vec2> points;
  for (float x = -1; x <= 1; x += 0.125f) {
    for (float z = -1; z <= 1; z += 0.125f) {
      if (marker.shape != Marker::Shape::Box && x * x + z * z > 1) continue;
      points.push_back(Vec2(Canvas::FromWorld(Flat(marker.Position()) + Vec3(x * half.x, 0, z * half.y))));
    }
  }
  return points;
}

bool IsStoppedOn(const Zone& zone) {
  return (dynamic_cast<const VisitZone*>(&zone) || dynamic_cast<const TravelZone*>(&zone)) && zone.IsRunning();
}

struct Shape {
  IVec2 pixels;
  const char* name;
};

class SignTest : public GameTest, public testing::WithParamInterface<Shape> {
 protected:
  SignTest() { options.size = GetParam().pixels; }

  // The first boss is down, his bounty waits and the board has never been opened: the interface is at its fullest.
  static Data::MainData FirstBossDown() {
    Data::MainData record = Graduate();
    record.playerActivity.defeatBoss = 1;
    record.playerActivity.playedSession = 50;
    record.gates.assign(1, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
    return record;
  }

  static Data::MainData AllBuilt(int world) {
    Data::MainData record = FirstBossDown();
    record.playerActivity.currentWorld = world;
    record.gates.assign(6, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
    record.gatezone.assign(5, {.finish = true});
    record.basezone.assign(4, {.finish = true});
    record.bases.assign(4, {.isUnlock = true});
    return record;
  }

  // A newcomer at that step of the tutorial, with essences to sell and no silver, so that he is led to the stall.
  static Data::MainData LedToTheStall(int step) {
    Data::MainData record = Graduate();
    for (int later = step; later <= TutorialStep::kUpgradeWeapon; ++later) record.tasks[later].isDone = false;
    record.playerActivity.lastTask = step;
    record.playerActivity.finishTutorial = step > TutorialStep::kSecondRun;
    record.currencies = {{0}, {0}, {70}, {2}};
    return record;
  }

  // Each sign of the world: the plate that a word of the world lies on.
  static std::vector<const Rect*> Signs() {
    std::vector<const Rect*> signs;
    for (const Text* word : World::Current().Root().GetAllBelow<Text>()) {
      const Object* plate = word->Owner().Parent();
      if (!word->IsRunning() || Exposure::Of(word->Owner()).canvas || !plate || !plate->Get<Image>()) continue;
      if (!word->text.empty()) signs.push_back(plate->Get<Rect>());
    }
    return signs;
  }

  static std::vector<std::pair<std::vector<Vec2>, std::string>> Squares() {
    std::vector<std::pair<std::vector<Vec2>, std::string>> squares;
    for (const Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const Marker* marker = zone->Owner().Get<Marker>();
      if (IsStoppedOn(*zone) && marker) squares.emplace_back(ShownFigure(*marker), zone->Owner().Path());
    }
    return squares;
  }

  // The camera at rest with the hunter there: what is wrong with the signs that it shows. Only where he is `strict`
  // must each sign that is not at the edge of the view be shown; elsewhere one may give way.
  void LookFrom(const Vec3& place, const std::string& where, bool strict = true) {
    Player::instance->Owner().SetPosition(place);
    driver->Play(1);
    for (const Ref<Object>& element : UIManager::instance->uiElements) {  // as after he has closed what it opened
      if (element->name != "SettingBttn") element->SetActive(false);
    }
    driver->Play(3);  // and the toast that it may have shown has gone
    const Region screen{Vec2(0), Canvas::ScreenSize()};
    const Region view{screen.min, {screen.max.x, Driver::At("Canvas/TopBar").Get<Rect>()->WorldBounds().min.y}};
    const auto interface = DrawnInterface();
    const auto squares = Squares();
    std::vector<std::pair<Region, std::string>> shownSigns;  // and drawn
    for (const Rect* sign : Signs()) {
      const Region shown = ShownRect(*sign);
      if (!Overlap(shown, screen)) continue;
      ++seen;
      // A sign at the edge of the world's view may give way, and so may a portal's and the well's, which is set on
      // whichever world's spot among the others; any other must be there in full.
      const std::string path = sign->Owner().Path();
      const bool mayFade = !strict || Grown(shown, shown.Size().y).Within(view) != Grown(shown, shown.Size().y) ||
                           path.find("Portal") != std::string::npos || path.find("GateZone") != std::string::npos ||
                           path.starts_with(kWell);
      const float alpha = Exposure::Of(sign->Owner()).alpha;
      if (mayFade && alpha <= 0) continue;
      std::vector<std::string> wrong;
      if (alpha < 1) wrong.push_back(fmt::format("faded to {}", alpha));
      if (shown.Within(Grown(screen, -kRoom)) != shown) wrong.emplace_back("cut by the edge");
      for (const auto& [region, what] : interface) {
        if (Overlap(Grown(shown, kRoom), region)) wrong.push_back("under " + what);
      }
      for (const auto& [figure, what] : squares) {
        if (std::ranges::any_of(figure, [&](const Vec2& point) { return shown.Contains(point); })) {
          wrong.push_back("over " + what);
        }
      }
      for (const auto& [other, what] : shownSigns) {
        if (Overlap(Grown(shown, kRoom), other)) wrong.push_back("touching " + what);
      }
      shownSigns.emplace_back(shown, sign->Owner().Path());
      if (!wrong.empty()) {
        faults.push_back(fmt::format("{}, {}: {} is {}", situation_, where, path, fmt::join(wrong, ", ")));
      }
    }
  }

  // At the world's start, before and on each stall, and on each other square, where a sign beyond the stalls may still
  // give way to the side keys; or only before the stalls named, since on them the script moves the camera on.
  void LookAround(std::string_view situation, const Data::MainData& record,
                  const std::vector<std::string_view>& only = {}) {
    situation_ = situation;
    LaunchHome(record);
    LookFrom(GameplayManager::instance->spawnPos[record.playerActivity.currentWorld], "the start");
    std::vector<std::tuple<Vec3, std::string, bool>> squares;
    for (const Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const bool named = only.empty() || std::ranges::find(only, zone->Owner().name) != only.end();
      if (IsStoppedOn(*zone) && named) {
        squares.emplace_back(Flat(zone->Position()), zone->Owner().Path(), zone->Owner().Find("Building") != nullptr);
      }
    }
    for (const auto& [at, path, isStall] : squares) {
      if (isStall) LookFrom(at - Vec3(0, 0, kBefore), "before " + path);
      if (only.empty()) LookFrom(at, path, isStall);
    }
  }

  std::string situation_;
  std::vector<std::string> faults;
  int seen = 0;  // signs on the screen, at all the places
};

TEST_P(SignTest, AreWholeAndClearWhereverTheCameraRests) {
  LookAround("the first boss down", FirstBossDown());
  LookAround("the first world built", AllBuilt(0));
  LookAround("the second world", AllBuilt(1));
  // A newcomer comes up to where he is led: the stall, and the shrine after it.
  LookAround("the first sale of the tutorial", LedToTheStall(TutorialStep::kSale), {"SellEssences", "StatZone"});
  LookAround("a sale for the first plot", LedToTheStall(TutorialStep::kFirstPlot), {"SellEssences", "StatZone"});
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GT(seen, 100) << "signs are also shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, SignTest,
                         testing::Values(Shape{{540, 960}, "9x16"}, Shape{{360, 840}, "9x21"},
                                         Shape{{480, 640}, "3x4"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
