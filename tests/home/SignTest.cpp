// What a sign of the home worlds must be wherever the camera comes to rest, with the interface as full as it gets:
// wholly on the screen, shown in full and clear of the interface, of the squares and of every other sign, or wholly
// off the screen. The sign of the place where the hunter stands, or that he stands before, is always there in full,
// and so is the tutorial's arrow, clear of that sign and of the top bar.
#include "engine/render/Marker.h"
#include "engine/render/Model.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/player/Player.h"
#include "home/player/VisitZone.h"
#include "home/plots/BaseSign.h"
#include "home/plots/UnlockBase.h"
#include "home/portals/Gate.h"
#include "home/tutorial/TutorialGuide.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/OffScreenMarker.h"
#include "home/ui/UIManager.h"
#include "home/wallet/Tag.h"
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

// Where the camera shows a model of no joints, by the corners of its own bounds as it is placed.
Region ShownModel(const Model& model) {
  const Bounds bounds = model.GetModel()->Baked().bounds;
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    corners.push_back(
        model.Owner().ToWorld(Vec3(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                                   i & 4 ? bounds.max.z : bounds.min.z)));
  }
  return Shown(corners);
}

// A picture's name: the words in lower case, joined by dashes.
std::string Slug(std::string_view words) {
  std::string slug;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  return slug;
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

  // The marsh's stage is won and the graveyard's portal is open, the caves' and the ruins' still locked.
  static Data::MainData MarshWon() {
    Data::MainData record = FirstBossDown();
    record.gates.assign(3, {.isUnlock = true});
    record.gates[0].isComplete = record.gates[1].isComplete = true;
    record.gatezone.assign(2, {.finish = true});
    return record;
  }

  static Data::MainData AllBuilt(int world) {
    Data::MainData record = FirstBossDown();
    record.playerActivity.currentWorld = world;
    record.gates.assign(6, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
    record.gatezone.assign(5, {.finish = true});
    record.basezone.assign(4, {.finish = true});
    record.bases.assign(4, {.isUnlock = true});
    Data::RowOf(record.currencies, Tag::IdleEssences).amount = 600;  // the well at its fullest look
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

  // A newcomer who has built the forge and is sent there.
  static Data::MainData ForgeBuilt() {
    Data::MainData record = LedToTheStall(TutorialStep::kUpgradeWeapon);
    record.basezone.assign(1, {.finish = true});
    record.bases.assign(1, {.isUnlock = true});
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

  // The sign that names a place: a plot's on its post, else the nearest one below the closest of its holders that
  // has any and holds no other place (a stall's on its building, the forge's square's on its house).
  static const Rect* SignOf(const Object& place) {
    if (const UnlockBase* plot = place.Get<UnlockBase>()) {
      return BaseSign::instance->signs.at(plot->id)->Find("Sign")->Get<Rect>();
    }
    const auto placesIn = [](const Object& holder) {
      return holder.GetAllBelow<Zone>().size() + holder.GetAllBelow<Gate>().size();
    };
    const auto signs = Signs();
    for (const Object* holder = &place; holder && placesIn(*holder) <= placesIn(place); holder = holder->Parent()) {
      const Rect* nearest = nullptr;
      float distance = std::numeric_limits<float>::max();
      for (const Rect* sign : signs) {
        if (!sign->Owner().Path().starts_with(holder->Path() + "/")) continue;
        const float away = glm::distance(Flat(sign->Owner().Position()), Flat(place.Position()));
        if (away < distance) std::tie(nearest, distance) = std::pair(sign, away);
      }
      if (nearest) return nearest;
    }
    return nullptr;
  }

  // Where the tutorial's arrow is drawn as it bobs, all through a bob.
  Region ShownArrow() {
    Region drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int look = 0; look < 10; ++look) {
      for (const Model* model : Tutorials::instance->guide->arrow3d->GetAllBelow<Model>()) {
        const Region shown = ShownModel(*model);
        drawn = {glm::min(drawn.min, shown.min), glm::max(drawn.max, shown.max)};
      }
      driver->Play(0.1f);
    }
    return drawn;
  }

  // The camera at rest with the hunter there: what is wrong with the signs that it shows. Only where he is `strict`
  // must each sign that is not at the edge of the view be shown; elsewhere one may give way. The sign of the place
  // `at`, which he stands on or before, must be shown in full wherever he is, unless the place has gone (a filled
  // ring).
  void LookFrom(const Vec3& place, const std::string& where, bool strict = true, Object* standing = nullptr) {
    const Ref<Object> at = standing;
    Player::instance->Owner().SetPosition(place);
    driver->Play(1);
    for (const Ref<Object>& element : UIManager::instance->uiElements) {  // as after he has closed what it opened
      if (element->name != "SettingBttn") element->SetActive(false);
    }
    driver->Play(3);  // and the toast that it may have shown has gone
    const Region screen{Vec2(0), Canvas::ScreenSize()};
    const Region bar = Driver::At("Canvas/TopBar").Get<Rect>()->WorldBounds();
    const Region view{screen.min, {screen.max.x, bar.min.y}};
    const auto interface = DrawnInterface();
    const auto squares = Squares();
    const Rect* own = at ? SignOf(*at) : nullptr;
    std::vector<std::pair<Region, std::string>> shownSigns;  // and drawn
    std::vector<std::string> wrong;
    const auto report = [&](const std::string& what) {
      if (!wrong.empty())
        faults.push_back(fmt::format("{}, {}: {} is {}", situation_, where, what, fmt::join(wrong, ", ")));
      wrong.clear();
    };
    if (at && !own) faults.push_back(fmt::format("{}, {}: {} has no sign", situation_, where, at->Path()));
    for (const Rect* sign : Signs()) {
      const Region shown = ShownRect(*sign);
      const std::string path = sign->Owner().Path();
      if (!Overlap(shown, screen)) {
        if (sign == own) faults.push_back(fmt::format("{}, {}: {} is off the screen", situation_, where, path));
        continue;
      }
      ++seen;
      // A sign at the edge of the world's view may give way, and so may a portal's, unless it names the place where he
      // is; any other must be there in full.
      const bool mayFade =
          sign != own && (!strict || Grown(shown, shown.Size().y).Within(view) != Grown(shown, shown.Size().y) ||
                          path.find("Portal") != std::string::npos || path.find("GateZone") != std::string::npos);
      const float alpha = Exposure::Of(sign->Owner()).alpha;
      if (mayFade && alpha <= 0) continue;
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
      shownSigns.emplace_back(shown, path);
      report(path);
    }
    // A plot's price, on its square, is never drawn under the interface.
    for (const UnlockBase* plot : World::Current().Root().GetAllBelow<UnlockBase>()) {
      const Rect* price = plot->Owner().Find("Price")->Get<Rect>();
      const Region shown = ShownRect(*price);
      if (!plot->IsRunning() || !Overlap(shown, view) || Exposure::Of(price->Owner()).alpha <= 0) continue;
      for (const auto& [region, what] : interface) {
        if (Overlap(shown, region)) wrong.push_back("under " + what);
      }
      report(price->Owner().Path());
    }
    LookAtTheWell(view, interface, where);
    Photograph(Slug(fmt::format("signs {} {}", situation_, where)));
    const TutorialGuide& guide = *Tutorials::instance->guide;
    if (!guide.arrow3d->IsActive()) return;
    const Object* pointed = guide.Pointed();
    const Rect* named = pointed ? SignOf(*pointed) : nullptr;
    const Region arrow = ShownArrow();
    if (Overlap(arrow, bar)) wrong.emplace_back("under the top bar");
    if (!Overlap(arrow, view) && !guide.edgeMarker->isShowIndicator)
      wrong.emplace_back("out of sight, and nothing points the way");
    if (named && Exposure::Of(named->Owner()).alpha > 0 && Overlap(arrow, ShownRect(*named))) {
      wrong.push_back("over " + named->Owner().Path());
    }
    report("the arrow");
  }

  // The keys down the screen's sides, and the bounty's note beside them.
  static bool IsSideKey(std::string_view path) {
    return path.starts_with("Canvas/FeatureMenu") || path.starts_with("Canvas/FeatureHighlight") ||
           path.starts_with("Canvas/SilverButton");
  }

  // The well, as full as it is drawn, and its sign lie under none of the keys down the screen's sides, wherever they
  // are drawn, so that nothing hides what it has made; `wellInSight` says whether both are there in full below the top
  // bar.
  void LookAtTheWell(const Region& view, const std::vector<std::pair<Region, std::string>>& interface,
                     const std::string& where) {
    wellInSight = false;
    if (!judgeTheWell) return;
    Object* well = World::Current().Root().Find(kWell);
    if (!well || !well->IsActive()) return;
    std::vector<std::pair<Region, std::string>> drawn;
    for (const Model* model : well->GetAllBelow<Model>()) {
      if (model->IsRunning()) drawn.emplace_back(ShownModel(*model), model->Owner().Path());
    }
    const Rect& sign = *well->Find("Building/Sign")->Get<Rect>();
    const float signAlpha = Exposure::Of(sign.Owner()).alpha;
    if (signAlpha > 0) drawn.emplace_back(ShownRect(sign), sign.Owner().Path());
    std::vector<std::string> wrong;
    for (const auto& [shown, what] : drawn) {
      for (const auto& [key, path] : interface) {
        if (IsSideKey(path) && Overlap(shown, key)) wrong.push_back(what + " under " + path);
      }
    }
    if (!wrong.empty()) faults.push_back(fmt::format("{}, {}: {}", situation_, where, fmt::join(wrong, ", ")));
    wellInSight = signAlpha >= 1 &&
                  std::ranges::all_of(drawn, [&](const auto& each) { return each.first.Within(view) == each.first; });
  }

  // At the world's start, before each portal, before and on each stall, and on each other square, where a sign beyond
  // the stalls may still give way to the side keys; or only before the stalls named and on the other squares named,
  // since on a stall the script moves the camera on.
  void LookAround(std::string_view situation, const Data::MainData& record,
                  const std::vector<std::string_view>& only = {},
                  std::optional<TutorialGuide::Errand> errand = std::nullopt) {
    situation_ = situation;
    judgeTheWell = record.playerActivity.currentWorld == 1;
    LaunchHome(record);
    AddSpareKeys();
    if (errand) Tutorials::instance->guide->Continue(*errand);
    const Vec3 start = GameplayManager::instance->spawnPos[record.playerActivity.currentWorld];
    LookFrom(start, "the start");
    // One who comes back to the second world after hours away sees there what the well has made.
    if (record.playerActivity.currentWorld == 1 && !wellInSight) {
      faults.push_back(fmt::format("{}: the well and its sign are not in full sight from the start", situation_));
    }
    // On the path at the flame's foot, where he passes most.
    LookFrom(start + Vec3(-0.5f, 0, kBefore), "west of the flame's foot");
    LookFrom(start + Vec3(0.5f, 0, kBefore), "east of the flame's foot");
    // A spot beside a square; the way into a portal would take him in, and he is seen before each portal below.
    const Object* led = Tutorials::instance->guide->Target();
    const auto isPortal = [](const Object* object) { return object && object->Get<Gate>(); };
    if (led && !led->Get<Zone>() && !isPortal(led) && !isPortal(led->Parent())) {
      LookFrom(Flat(led->Position()), "where he is led, " + led->Path());
    }
    if (only.empty()) {
      std::vector<Gate*> portals;
      for (Gate* portal : World::Current().Root().GetAllBelow<Gate>()) {
        if (portal->IsRunning()) portals.push_back(portal);
      }
      for (const Gate* portal : portals) {  // just short of its way in
        LookFrom(Vec3(portal->Position().x, 0, portal->WayIn().min.y - 0.6f), "before " + portal->Owner().Path(), true,
                 &portal->Owner());
      }
    }
    std::vector<std::tuple<Ref<Zone>, bool>> squares;
    for (Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const bool named = only.empty() || std::ranges::find(only, zone->Owner().name) != only.end();
      if (IsStoppedOn(*zone) && named) squares.emplace_back(zone, zone->Owner().Find("Building") != nullptr);
    }
    for (const auto& [zone, isStall] : squares) {
      if (!zone) continue;  // a ring that filled as he stood on it
      const Vec3 at = Flat(zone->Position());
      const std::string path = zone->Owner().Path();
      if (isStall) LookFrom(at - Vec3(0, 0, kBefore), "before " + path, true, &zone->Owner());
      if (only.empty() || !isStall) LookFrom(at, path, isStall, &zone->Owner());
    }
  }

  // With `spareKeys`, a key like the side keys in each place that docs/adding.md offers a new one: the corners below.
  void AddSpareKeys() {
    if (!spareKeys) return;
    for (const std::string_view corner : {"BottomLeft, at: [16, 80]", "BottomRight, at: [-16, 80]"}) {
      Make(fmt::format("use: Prefabs/UI/Home/FeatureButton\nwith: {{text: Spare, icon: Sprites/Icons/Star}}\n"
                       "Rect: {{anchor: {}}}",
                       corner),
           &Driver::At("Canvas"));
    }
    driver->Step(1);
    spareKeysDrawn = 0;
    for (const auto& [region, path] : DrawnInterface()) spareKeysDrawn += path.starts_with("Canvas/Test");
  }

  // Every situation below, with a sign test's findings at each place.
  void LookEverywhere() {
    LookAround("the first boss down", FirstBossDown());
    LookAround("the marsh won", MarshWon());
    LookAround("the first world built", AllBuilt(0));
    LookAround("the second world", AllBuilt(1));
    // A newcomer comes up to where he is led, and to the stalls on his way: the stall, the shrine after it, the portal
    // and the forge.
    LookAround("the first sale of the tutorial", LedToTheStall(TutorialStep::kSale), {"SellEssences", "StatZone"},
               TutorialGuide::Errand::Sale);
    LookAround("the first run's takings gone", LedToTheStall(TutorialStep::kSale), {"SellEssences", "StatZone"});
    Data::MainData toTheShrine = LedToTheStall(TutorialStep::kOpenStats);
    toTheShrine.currencies[Tag::Silver].amount = 30;  // enough for more light
    LookAround("the shrine of the tutorial", toTheShrine, {"SellEssences", "StatZone"});
    LookAround("the second run of the tutorial", LedToTheStall(TutorialStep::kSecondRun), {"SellEssences", "StatZone"});
    LookAround("a sale for the first plot", LedToTheStall(TutorialStep::kFirstPlot), {"SellEssences", "StatZone"});
    LookAround("the forge's first upgrade", ForgeBuilt(), {"SellEssences", "StatZone", "WeaponZone"});
    // And he who has just paid for the forge, where he stood to pay.
    situation_ = "the forge just built";
    Data::MainData paying = LedToTheStall(TutorialStep::kFirstPlot);
    paying.currencies[Tag::Silver].amount = 150;
    LaunchHome(paying);
    const Vec3 plot = Flat(Driver::At("Clearing/Plots/Plot0").Position());
    Player::instance->Owner().SetPosition(plot);
    ASSERT_TRUE(driver->PlayUntil([] { return Data::RowOf(Record().bases, 0).isUnlock; }, 30));
    LookFrom(plot, "where he paid", /*strict=*/false);
  }

  std::string situation_;
  std::vector<std::string> faults;
  int seen = 0;               // signs on the screen, at all the places
  bool judgeTheWell = false;  // in the second world, where the well stands among the stalls
  bool wellInSight = false;
  bool spareKeys = false;
  int spareKeysDrawn = 0;  // pieces of them that the interface draws, after the last launch
};

TEST_P(SignTest, AreWholeAndClearWhereverTheCameraRests) {
  LookEverywhere();
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GT(seen, 100) << "signs are also shown";
}

// A sign hangs out toward the camera, but never over the hunter: where he stands before the first portal with the
// essence stall's sign beside him, beside the shrine under its sign, and behind the forge's plot sign, the
// sign lies over his figure on the screen and his own pixels show all the same, but for a few at his edges, which the
// picture's smoothing mixes with what is behind.
TEST_P(SignTest, IsDrawnBehindHimWhereHeStandsBeforeIt) {
  LaunchHome(Graduate());
  const struct {
    Vec3 feet;
    const char* sign;
  } kSpots[] = {{{-1.3f, 0, 10.6f}, "Clearing/SellEssences/Building/Sign"},
                {{1.95f, 0, 9.6f}, "Clearing/StatZone/Building/Sign"},
                {{3.7f, 0, -2.0f}, "Clearing/PlotSigns/Forge/Sign"}};
  Object& hunter = Player::instance->Owner();
  for (Model* model : hunter.GetAllBelow<Model>()) model->shadow = 0;  // his blob on the ground is not his figure
  for (const auto& [feet, path] : kSpots) {
    hunter.SetPosition(feet);
    driver->Play(1.5f);
    ASSERT_LT(glm::distance(Flat(hunter.Position()), feet), 0.05f) << path << ": scenery stands there";
    CanvasGroup& sign = *Driver::At(path).Get<CanvasGroup>();
    const auto shoot = [&](bool him, bool it) {
      for (Model* model : hunter.GetAllBelow<Model>()) model->color.a = him ? 1 : 0;
      sign.alpha = it ? 1 : 0;
      return Use<Renderer>().Capture();
    };
    const Picture both = shoot(true, true);
    const Picture alone = shoot(true, false);
    const Picture signOnly = shoot(false, true);
    const Picture neither = shoot(false, false);
    shoot(true, true);
    driver->Play(0.5f);  // as the game shows it
    Photograph(fmt::format("sign-behind-the-hunter-{}", Slug(Driver::At(path).Parent()->Parent()->name)));
    const auto differ = [](const Picture& a, const Picture& b, std::size_t at, int by) {
      for (std::size_t channel = at; channel < at + 3; ++channel) {
        if (std::abs(a.pixels[channel] - b.pixels[channel]) > by) return true;
      }
      return false;
    };
    // His pixels: where his figure, rather than the glow of his lamp, changes the picture.
    int his = 0, covered = 0, changed = 0;
    for (std::size_t at = 0; at < alone.pixels.size(); at += 4) {
      if (!differ(alone, neither, at, 60)) continue;
      ++his;
      if (!differ(signOnly, neither, at, 24)) continue;
      ++covered;
      if (differ(both, alone, at, 24)) ++changed;
    }
    EXPECT_GT(covered, his / 20) << path << ": the sign hardly lies over him, which shows nothing";
    EXPECT_LT(changed, covered / 8) << path << ": drawn over " << changed << " of his " << covered
                                    << " pixels under it";
  }
}

// The guide sends a new key of the home screen to a bottom corner; the sides are full. Signs must keep clear of a key
// in either, so that adding one breaks nothing.
TEST_P(SignTest, LeaveRoomForANewKeyInEachBottomCorner) {
  spareKeys = true;
  LookEverywhere();
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GT(spareKeysDrawn, 0) << "the spare keys are drawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, SignTest,
                         testing::Values(Shape{{540, 960}, "9x16"}, Shape{{360, 840}, "9x21"}, Shape{{480, 640}, "3x4"},
                                         Shape{{720, 960}, "720x960"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The widest screen: the second world there. (The first world's rune stall and explore shrine still put their signs
// under the side keys at 16:9, and wait for their own change.)
class WideSignTest : public SignTest {};

TEST_P(WideSignTest, AreWholeAndClearInTheSecondWorldWhereverTheCameraRests) {
  LookAround("the second world", AllBuilt(1));
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
  EXPECT_GT(seen, 20) << "signs are also shown";
}

INSTANTIATE_TEST_SUITE_P(Screens, WideSignTest, testing::Values(Shape{{960, 540}, "16x9"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
