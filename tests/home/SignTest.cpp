// What a sign of the home worlds must be wherever the camera comes to rest: wholly on the screen and clear of the
// interface and of the squares, or wholly off it.
#include "engine/render/Marker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/player/Player.h"
#include "home/player/VisitZone.h"
#include "home/ui/UIManager.h"
#include "home/world/GameplayManager.h"
#include "home/world/TravelZone.h"
#include "support/GameTest.h"

namespace {

constexpr float kRoom = 6;  // canvas units that a sign keeps from the screen's edge and from whatever it must not touch

bool Overlap(const Region& a, const Region& b) {
  const Vec2 shared = a.Within(b).Size();
  return shared.x > 0 && shared.y > 0;
}

Region Grown(Region region, float by) { return {region.min - by, region.max + by}; }

// Where on the screen the camera shows these points of the world, in canvas units.
Region Shown(const std::vector<Vec3>& points) {
  Region region{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : points) {
    const Vec2 at = Vec2(Canvas::FromWorld(point));
    region = {glm::min(region.min, at), glm::max(region.max, at)};
  }
  return region;
}

Region ShownRect(const Rect& rect) {
  const Region local = rect.LocalBounds();
  std::vector<Vec3> corners;
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    corners.push_back(rect.Owner().ToWorld(Vec3(corner, 0)));
  }
  return Shown(corners);
}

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

struct Shape {
  IVec2 pixels;
  const char* name;
};

class SignTest : public GameTest, public testing::WithParamInterface<Shape> {
 protected:
  SignTest() { options.size = GetParam().pixels; }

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

  // What the interface draws over the world, less the bands that only shade it.
  static std::vector<std::pair<Region, std::string>> Interface() {
    std::vector<std::pair<Region, std::string>> drawn;
    const float width = Canvas::ScreenSize().x;
    for (const Graphic* graphic : World::Current().Root().GetAllBelow<Graphic>()) {
      const Exposure exposure = Exposure::Of(graphic->Owner());
      if (!graphic->IsRunning() || !exposure.canvas || exposure.alpha <= 0.05f || graphic->color.a <= 0) continue;
      const Region bounds = graphic->GetRect().WorldBounds().Within(exposure.clip);
      if (bounds.IsEmpty() || bounds.Size().x >= width * 0.9f) continue;
      drawn.emplace_back(bounds, graphic->Owner().Path());
    }
    return drawn;
  }

  static std::vector<std::pair<std::vector<Vec2>, std::string>> Squares() {
    std::vector<std::pair<std::vector<Vec2>, std::string>> squares;
    for (const Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const Marker* marker = zone->Owner().Get<Marker>();
      const bool stoppedOn = dynamic_cast<const VisitZone*>(zone) || dynamic_cast<const TravelZone*>(zone);
      if (stoppedOn && marker && zone->IsRunning()) squares.emplace_back(ShownFigure(*marker), zone->Owner().Path());
    }
    return squares;
  }

  // The camera at rest with the hunter there.
  void ExpectSignsWholeAndClear(const Vec3& place, const std::string& where) {
    Player::instance->Owner().SetPosition(place);
    driver->Play(1);
    for (const Ref<Object>& element : UIManager::instance->uiElements) {  // as after he has closed what it opened
      if (element->name != "SettingBttn") element->SetActive(false);
    }
    driver->Play(3);  // and the toast that it may have shown has gone
    const Region screen{Vec2(0), Canvas::ScreenSize()};
    const auto interface = Interface();
    const auto squares = Squares();
    for (const Rect* sign : Signs()) {
      const Region shown = ShownRect(*sign);
      if (Exposure::Of(sign->Owner()).alpha <= 0 || !Overlap(shown, screen)) continue;
      const std::string name = fmt::format("{} with the hunter at {}", sign->Owner().Path(), where);
      ++shownWhole;
      EXPECT_EQ(Exposure::Of(sign->Owner()).alpha, 1) << name << ": flickers";
      EXPECT_EQ(shown.Within(Grown(screen, -kRoom)), shown) << name << ": cut by the edge";
      for (const auto& [region, what] : interface) {
        EXPECT_FALSE(Overlap(Grown(shown, kRoom), region)) << name << ": under " << what;
      }
      for (const auto& [figure, what] : squares) {
        const bool over = std::ranges::any_of(figure, [&](const Vec2& point) { return shown.Contains(point); });
        EXPECT_FALSE(over) << name << ": over " << what;
      }
    }
  }

  int shownWhole = 0;  // signs on show, at all the places

  void ExpectEverywhere(const Data::MainData& record) {
    LaunchHome(record);
    const int world = record.playerActivity.currentWorld;
    ExpectSignsWholeAndClear(GameplayManager::instance->spawnPos[world], "the start");
    for (const Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const bool stoppedOn = dynamic_cast<const VisitZone*>(zone) || dynamic_cast<const TravelZone*>(zone);
      if (stoppedOn && zone->IsRunning()) ExpectSignsWholeAndClear(Flat(zone->Position()), zone->Owner().Path());
    }
  }
};

TEST_P(SignTest, AreWholeAndClearWhereverTheCameraRests) {
  // The first boss is down, the bounty board not yet opened: the interface is at its fullest.
  Data::MainData early = Graduate();
  early.playerActivity.defeatBoss = 1;
  early.playerActivity.playedSession = 50;
  early.gates.assign(1, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
  ExpectEverywhere(early);

  Data::MainData built = early;
  built.gates.assign(6, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
  built.gatezone.assign(5, {.finish = true});
  built.basezone.assign(4, {.finish = true});
  built.bases.assign(4, {.isUnlock = true});
  ExpectEverywhere(built);
  built.playerActivity.currentWorld = 1;
  ExpectEverywhere(built);
  EXPECT_GT(shownWhole, 40) << "signs are also shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, SignTest,
                         testing::Values(Shape{{540, 960}, "9x16"}, Shape{{360, 840}, "9x21"},
                                         Shape{{480, 640}, "3x4"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
