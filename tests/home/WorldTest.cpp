#include <set>

#include "core/SceneIndex.h"
#include "engine/physics/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Ground.h"
#include "engine/render/Marker.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "engine/ui/Region.h"
#include "home/player/PlayerSafeZone.h"
#include "home/player/VisitZone.h"
#include "home/plots/BaseManager.h"
#include "home/plots/ZoneManager.h"
#include "home/portals/Gate.h"
#include "home/portals/GateManager.h"
#include "home/portals/UnlockGate.h"
#include "home/sell/Sell.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "home/world/Obstacle.h"
#include "home/world/TravelZone.h"
#include "playtest/Campaigns.h"
#include "playtest/RouteFinder.h"
#include "playtest/pilot/Pathfinder.h"
#include "support/GameTest.h"
#include "support/Stills.h"

using namespace playtest;

namespace {

using testing::Contains;

constexpr std::string_view kStreet = "//LampZone";

class WorldTest : public GameTest {
 protected:
  static Data::MainData WithSilver(float amount) {
    Data::MainData record = Graduate();
    Data::RowOf(record.currencies, Tag::Silver).amount = amount;
    return record;
  }

  // That many stages are won, and the portal of each is open.
  static Data::MainData WithWins(int stages) {
    Data::MainData record = Graduate();
    record.gates.assign(stages, {.isUnlock = true, .isComplete = true});
    record.gatezone.assign(stages - 1, {.finish = true});
    return record;
  }

  static Data::MainData FullyBuilt() {
    Data::MainData record = WithWins(7);
    record.basezone.assign(4, {.finish = true});
    return record;
  }

  void Restart() {
    Launch();
    AwaitScene(kHomeScene);
    driver->Play(0.6f);
  }

  static float Silver() { return CurrencyManager::GetCurrency(Tag::Silver); }
  static UnlockBase& Plot(int id) { return *ZoneManager::instance->unlockzone.at(id); }
  static Data::MainData Stored() { return Data::MainData::FromJson(Data::MainData::LoadData()); }
  static bool IsShown(std::string_view path) { return Driver::At(path).IsActive(); }
  static bool Exists(std::string_view path) { return World::Current().Root().Find(path) != nullptr; }

  // How far a point of the ground lies within a square's drawn figure; below 0 outside it.
  static float Within(const Marker& marker, const Vec3& point) {
    const Vec3 scale = marker.Owner().WorldScale();
    const Vec2 half = marker.size * Vec2(scale.x, scale.z) * 0.5f;
    const Vec3 local = glm::conjugate(marker.Owner().Rotation()) * (point - marker.Position());
    const Vec2 at = Vec2(local.x, local.z) - marker.offset * Vec2(scale.x, scale.z);
    if (marker.shape == Marker::Shape::Box) return glm::min(half.x - std::abs(at.x), half.y - std::abs(at.y));
    return half.x - glm::length(at);
  }

  static bool HasActed(const Zone& zone) {
    if (const auto* visited = dynamic_cast<const VisitZone*>(&zone)) return visited->showUI;
    return dynamic_cast<const TravelZone&>(zone).offer->IsActive();
  }

  // The squares that are stood on, of the world on show.
  static std::vector<Zone*> Squares() {
    std::vector<Zone*> squares;
    for (Zone* zone : World::Current().Root().GetAllBelow<Zone>()) {
      const bool stoppedOn = dynamic_cast<VisitZone*>(zone) || dynamic_cast<TravelZone*>(zone);
      if (stoppedOn && zone->IsRunning() && zone->Owner().Get<Marker>()) squares.push_back(zone);
    }
    return squares;
  }

  // Where his feet stand, from a side, when the picture first shows him on the square and while it still shows him off
  // it: from the camera's side his body covers the square well before his feet reach it.
  struct Approach {
    Vec3 way;
    const char* side;
    float off;  // from the drawn edge, outside it
    float on;   // likewise; below 0 within it
  };

  // From a few steps off, by the stick alone: he stops where the picture shows him off the square, and nothing
  // happens; then where it shows him on it, and it acts. False when something stands in that way.
  bool ApproachFrom(Zone& square, const Approach& approach) {
    const Marker& marker = *square.Owner().Get<Marker>();
    const Vec3& way = approach.way;
    const float halfAlong = std::abs(way.x) > 0 ? marker.size.x / 2 : marker.size.y / 2;
    const Vec3 start = Flat(square.Position()) - way * (halfAlong + approach.off + 0.3f);
    if (!RouteFinder(nullptr).IsClear(start, Flat(square.Position()))) return false;
    Player::instance->Owner().SetPosition(start);
    driver->Play(0.6f);
    CloseEveryPanel();
    const std::string where = fmt::format("{} from the {}", square.Owner().Path(), approach.side);
    EXPECT_FALSE(Walker().inZone) << where << ": starts on it";

    // He stops within a stride of that, never nearer.
    const auto stopAt = [&](float outside) {
      constexpr float kStride = 0.1f;
      driver->Stick({way.x, way.z});
      const auto near = [&] { return Within(marker, Player::instance->Position()) > -outside - kStride; };
      const bool reached = driver->PlayUntil(near, 2);
      driver->Stick(Vec2(0));
      driver->Play(0.3f);
      return reached;
    };
    EXPECT_TRUE(stopAt(approach.off)) << where;
    EXPECT_FALSE(HasActed(square)) << where << ": acts while he is shown off it";
    EXPECT_TRUE(stopAt(approach.on)) << where << ": snagged";
    EXPECT_TRUE(HasActed(square)) << where << ": he is shown on it and nothing happens";
    return true;
  }

  static void CloseEveryPanel() {
    for (const Ref<Object>& element : UIManager::instance->uiElements) {
      if (element->name != "SettingBttn") element->SetActive(false);
    }
  }

  static PlayerSafeZone& Walker() { return dynamic_cast<PlayerSafeZone&>(*Player::instance); }

  static std::string Toast() {
    const UIManager& ui = *UIManager::instance;
    return ui.popupWarning->Owner().IsActive() ? ui.popupmessage->text : "";
  }
};

TEST_F(WorldTest, EverySquareActsWhereTheCameraShowsHimOnIt) {
  // Nothing won or built, then all built but the last portal's zone, in both worlds. With nothing to pay or sell,
  // a square acts without changing the world.
  Data::MainData early = Graduate();
  early.playerActivity.defeatBoss = 1;
  early.playerActivity.playedSession = 50;
  early.currencies = {{0}, {0}, {0}, {0}};
  Data::MainData built = WithWins(6);
  built.gates[5].isComplete = false;
  built.basezone.assign(4, {.finish = true});
  built.bases.assign(4, {.isUnlock = true});
  built.playerActivity = early.playerActivity;
  built.currencies = early.currencies;
  // From the camera's side his feet 0.8 short of the edge leave his body over the square, and 1.6 short of it his
  // figure is clear; from the other sides he is on it once he stands on it.
  const Approach approaches[] = {{kForward, "south", 1.6f, 0.8f},
                                 {-kForward, "north", 0.75f, -0.25f},
                                 {kRight, "west", 0.75f, -0.25f},
                                 {-kRight, "east", 0.75f, -0.25f}};
  for (const auto& [record, world] : {std::pair{early, 0}, {built, 0}, {built, 1}}) {
    Data::MainData stored = record;
    stored.playerActivity.currentWorld = world;
    LaunchHome(stored);
    const std::vector<Zone*> squares = Squares();
    EXPECT_GE(squares.size(), world == 0 ? 8 : 6);
    for (Zone* square : squares) {
      int sidesOpen = 0;
      for (const Approach& approach : approaches) sidesOpen += ApproachFrom(*square, approach) ? 1 : 0;
      EXPECT_GE(sidesOpen, 2) << square->Owner().Path();
    }
  }
}

// Nowhere does the walker stand in two places at once: not on two squares, and not on a square and in a portal, also
// one that the square is still to open, nor on a plot and a square that its base raises as it is revealed around him.
TEST_F(WorldTest, NoTwoPlacesShareGround) {
  // Where his feet may be for the place to know he is there: its trigger, and his girth round it.
  const auto groundOf = [](const Object& place) {
    const float girth = Player::instance->Owner().Get<Character>()->WorldRadius();
    Region ground{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Footprint& part : place.Get<Collider>()->Footprints()) {
      for (const Vec2& corner : part.corners) ground = {glm::min(ground.min, corner), glm::max(ground.max, corner)};
    }
    return Region{ground.min - girth, ground.max + girth};
  };
  Data::MainData early = Graduate();
  Data::MainData built = WithWins(6);
  built.gates[5].isComplete = false;
  built.basezone.assign(2, {.finish = true});
  built.bases.assign(2, {.isUnlock = true});
  for (const auto& [record, world] : {std::pair{early, 0}, {built, 0}, {built, 1}}) {
    Data::MainData stored = record;
    stored.playerActivity.currentWorld = world;
    LaunchHome(stored);
    std::vector<std::pair<Region, std::string>> places;
    for (const Zone* square : Squares()) places.emplace_back(groundOf(square->Owner()), square->Owner().Path());
    for (const Gate* gate : GateManager::instance->gates) places.emplace_back(gate->WayIn(), gate->Owner().Path());
    // Those still to appear, as they will: a base's squares and the crossing's, for instance. The prologue's are
    // long gone.
    for (Zone* zone : World::Current().Root().GetAllBelow<Zone>(/*includeInactive=*/true)) {
      const Object& square = zone->Owner();
      const bool stoppedOn = dynamic_cast<VisitZone*>(zone) || dynamic_cast<TravelZone*>(zone);
      const bool toAppear =
          !square.IsActive() && square.Get<Marker>() && square.Path().find("Prologue") == std::string::npos;
      if (stoppedOn && toAppear) places.emplace_back(groundOf(square), square.Path() + ", as it appears");
    }
    for (std::size_t a = 0; a < places.size(); ++a) {
      for (std::size_t b = a + 1; b < places.size(); ++b) {
        const Vec2 shared = places[a].first.Within(places[b].first).Size();
        EXPECT_FALSE(shared.x > 0 && shared.y > 0) << places[a].second << " and " << places[b].second;
      }
    }
  }
}

// Every portal of both worlds takes him where he is seen on its way in: standing anywhere on the paving before its
// arch within the arch's drawn width, or walking on into the arch across that width. It never takes him where he
// only passes it: across its paving, beside it, from behind it, or into the end of its arch, which stops him. And on
// the walks on which players were taken, he walks by.
TEST_F(WorldTest, APortalTakesHimOnItsWayInAndNowhereElse) {
  struct Case {
    Vec3 from;
    Vec3 stick;                // held; zero to stand
    std::optional<Vec3> to;    // or walked straight to, steering
    std::optional<int> takes;  // the portal, or none of them
    std::string what;
    std::optional<float> stopsAt;  // the arch's foot, that he stops short of, beside its way in
    std::string picture = {};      // taken as it takes him
  };
  LaunchHome();
  const auto at = [](std::string_view path) { return Flat(Driver::At(path).Position()); };
  const Vec3 cavesCircle = at("Clearing/GateZone2");
  const Vec3 ruinsCircle = at("Clearing/GateZone3");
  int walked = 0;
  for (const int world : {0, 1}) {
    Data::MainData record = WithWins(world == 0 ? 5 : 7);
    record.playerActivity.currentWorld = world;
    LaunchHome(record);
    const Ground& land = *Driver::At(world == 0 ? "Clearing/Land" : "Frostreach/Land").Get<Ground>();
    // Where the paving is drawn, with room for its ragged edge.
    const auto paved = [&land](const Vec3& point, float within) {
      const Vec3 local = point - land.Owner().Position();
      const auto under = [&](const GroundRegion& region) {
        return region.surface == GroundSurface::Paved && region.Distance({local.x, local.z}) < -within;
      };
      return std::ranges::any_of(land.paths, under) || std::ranges::any_of(land.patches, under);
    };
    std::vector<Case> cases;
    for (const Gate* gate : GateManager::instance->gates) {
      if (!gate->IsRunning()) continue;
      const std::string name = gate->Owner().Path();
      const Bounds arch = gate->Owner().Find("Arch")->Get<Model>()->WorldBounds();
      const float half = (arch.max.x - arch.min.x) / 2;
      EXPECT_NEAR(half, 1.6f, 0.1f) << name;
      const Vec3 middle = Flat(gate->Position());
      const float foot = middle.z - 0.85f;  // where the arch stops him
      float front = foot;                   // the paving's front edge before the middle of the arch
      while (paved({middle.x, 0, front - 0.1f}, 0)) front -= 0.1f;
      EXPECT_GT(foot - front, 1.2f) << name << ": no paving before it";
      for (const float across : {-half + 0.1f, 0.0f, half - 0.1f}) {
        for (const float z : {front + 0.15f, (front + foot) / 2, foot}) {
          const Vec3 at(middle.x + across, 0, z);
          if (!paved(at, 0.2f)) continue;
          cases.push_back({at,
                           Vec3(0),
                           {},
                           gate->id,
                           fmt::format("{}: standing on its paving at {:.2f}, {:.2f}", name, across, z - middle.z)});
        }
        cases.push_back({Vec3(middle.x + across, 0, front - 1.5f),
                         kForward,
                         {},
                         gate->id,
                         fmt::format("{}: walking in {:.2f} from its middle", name, across),
                         std::nullopt,
                         across == 0 ? fmt::format("portal-{}-takes-him", gate->id + 1) : ""});
      }
      for (const float side : {-1.0f, 1.0f}) {
        const std::string where = side < 0 ? "west" : "east";
        for (const float beside : {half + 0.1f, half + 0.8f}) {
          const float x = middle.x + side * beside;
          cases.push_back({Vec3(x, 0, front - 1.5f),
                           kForward,
                           {},
                           std::nullopt,
                           fmt::format("{}: walking into it {:.1f} to the {}", name, beside, where),
                           beside < half + 0.5f ? std::optional(foot) : std::nullopt});
          cases.push_back({Vec3(x, 0, middle.z + 2.2f),
                           -kForward,
                           {},
                           std::nullopt,
                           fmt::format("{}: walking south from behind it {:.1f} to the {}", name, beside, where)});
        }
        const Vec3 across = kRight * side;
        cases.push_back({Vec3(middle.x, 0, (front + foot) / 2) - across * 3.0f,
                         across,
                         {},
                         std::nullopt,
                         fmt::format("{}: walking {} across its paving", name, where)});
      }
    }
    if (world == 0) {  // the walks on which the first players were taken
      const Vec3 start = GameplayManager::instance->spawnPos[0];
      const auto before = [&](std::string_view portal) { return at(portal) - kForward * 4.0f; };
      cases.push_back({cavesCircle, Vec3(0), start, std::nullopt, "from where the Caves circle was to the start"});
      cases.push_back({ruinsCircle, Vec3(0), start, std::nullopt, "from where the Ruins circle was to the start"});
      cases.push_back({before("Clearing/Portal3"), Vec3(0), at("Clearing/SellEssences"), std::nullopt,
                       "from before the Caves portal to the essence stall"});
      cases.push_back({before("Clearing/Portal4"), Vec3(0), at("Clearing/StatZone"), std::nullopt,
                       "from before the Ruins portal to the Upgrade stall"});
    }
    for (const auto& [from, stick, to, takes, what, stopsAt, picture] : cases) {
      if (Scenes::ActiveIndex() != kHomeScene || !Walker().canMove) LaunchHome(record);
      CurrencyManager::instance->gate = -1;
      Player::instance->Owner().SetPosition(from);
      driver->Step();
      const auto taken = [] { return !Walker().canMove; };
      if (!taken() && glm::distance(Flat(Player::instance->Position()), from) > 0.05f) {
        EXPECT_FALSE(takes) << what << ": scenery stands on the way in";
        continue;  // scenery stands where he would start
      }
      ++walked;
      if (to) {
        for (double end = Time::Now() + 12; Time::Now() < end && !taken();) {
          const Vec3 ahead = Flat(*to) - Flat(Player::instance->Position());
          if (glm::length(ahead) < 0.5f) break;
          driver->Stick({ahead.x, ahead.z});
          driver->Step();
        }
      } else {
        driver->Stick({stick.x, stick.z});
        driver->PlayUntil(taken, 3);
        if (!picture.empty()) Photograph(picture);
      }
      driver->Stick(Vec2(0));
      driver->Play(0.5f);
      const Vec3 feet = Player::instance->Position();
      if (!takes) {
        EXPECT_FALSE(taken()) << what << ": taken by portal " << CurrencyManager::instance->gate << " at "
                              << testing::PrintToString(feet);
      } else {
        EXPECT_TRUE(taken() && CurrencyManager::instance->gate == *takes)
            << what << ": not taken, at " << testing::PrintToString(feet);
      }
      if (stopsAt) {
        EXPECT_TRUE(feet.z < *stopsAt + 0.1f && std::abs(feet.x - from.x) < 0.1f)
            << what << ": the arch's end does not stop him; he is at " << testing::PrintToString(feet);
      }
    }
  }
  EXPECT_GT(walked, 90);
}

// Just beside a portal's mouth he stands nearer to it than the ways are drawn. From there, and past there, a way leads
// round the mouth, never into it: the driver's walk, and the pilot's, who had turned back into the forest from the
// side of its portal, once on his way out and once on his way past it to the Upgrade stall.
TEST_F(WorldTest, AWalkFromBesideAPortalsMouthGoesRoundIt) {
  const Data::MainData record = WithWins(4);
  LaunchHome(record);
  const float girth = Player::instance->Owner().Get<Character>()->WorldRadius();
  struct Walk {
    Vec3 from;
    std::string_view to;
    std::string what;
  };
  std::vector<Walk> walks;
  for (const Gate* gate : GateManager::instance->gates) {
    if (!gate->IsRunning()) continue;
    const BoxCollider& mouth = *gate->Owner().Get<BoxCollider>();
    const Vec3 middle = Flat(mouth.WorldCenter());
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 beside = middle + Vec3(side * (mouth.Size().x / 2 + girth + 0.05f), 0, -mouth.Size().z / 2 - 0.2f);
      const std::string what = fmt::format("{}, {} of its mouth", gate->Owner().Path(), side < 0 ? "west" : "east");
      walks.push_back({beside, "Clearing/GateZone3", what + ", out"});
      walks.push_back({beside + kForward * 1.5f, "Clearing/StatZone", what + ", past it"});
    }
  }
  // The pilot turns for the next corner of his way within a stride of the last one.
  const auto pilotWalks = [this](const Object& goal) {
    Pathfinder way{RouteFinder(&goal)};
    for (double end = Time::Now() + 20; Time::Now() < end && Walker().canMove;) {
      const std::optional<Vec3> ahead = way.WayTo(Player::instance->Position(), goal.Position());
      if (!ahead) throw std::runtime_error("no way");
      if (*ahead == Vec3(0)) return;
      driver->Stick({ahead->x, ahead->z});
      driver->Step(3);
    }
  };
  int walked = 0;
  for (const auto& [from, to, what] : walks) {
    for (const bool byPilot : {false, true}) {
      if (Scenes::ActiveIndex() != kHomeScene || !Walker().canMove) LaunchHome(record);
      Player::instance->Owner().SetPosition(from);
      driver->Play(0.2f);
      if (glm::distance(Flat(Player::instance->Position()), from) > 0.05f) break;  // scenery stands there
      CloseEveryPanel();
      ++walked;
      const std::string who = what + (byPilot ? ", by the pilot" : ", by the driver");
      EXPECT_NO_THROW(byPilot ? pilotWalks(Driver::At(to)) : driver->Walk(Driver::At(to))) << who;
      driver->Stick(Vec2(0));
      EXPECT_TRUE(Scenes::ActiveIndex() == kHomeScene && Walker().canMove) << who << ": drawn into the portal";
    }
  }
  EXPECT_GE(walked, 16);
}

// A stranger walks straight from one place to the next with nothing but the stick: from beside the flame to every
// square and portal and back, and between every two places in sight of each other. He never stalls on a corner, and
// never walks into a portal on the way.
TEST_F(WorldTest, TheWaysBetweenThePlacesAreClear) {
  constexpr float kFlameRoom = 2.2f;   // from the flame's middle to where he stands beside it
  constexpr float kPortalRoom = 0.6f;  // before a portal's way in, just short of where he would be taken in
  constexpr float kNeighbours = 9.5f;  // the farthest two places that he walks between, unless one is the flame
  // Behind their own lot or arch, so that the way to them goes round.
  const std::set<std::string> roundabout = {"Clearing/Plots/Plot2", "Clearing/Plots/Plot3",
                                            "Clearing/Crossing/Opened/Way/Travel", "Frostreach/Crossing/Way/Travel"};
  Data::MainData built = WithWins(6);
  built.gates[5].isComplete = false;
  built.basezone.assign(2, {.finish = true});
  built.bases.assign(2, {.isUnlock = true});
  built.playerActivity.defeatBoss = 1;
  built.playerActivity.playedSession = 50;
  int walked = 0;
  for (const int world : {0, 1}) {
    built.playerActivity.currentWorld = world;
    LaunchHome(built);
    const Vec3 flame = Flat(Driver::At(world == 0 ? "Clearing/EternalFlame" : "Frostreach/Beacon").Position());
    std::vector<std::pair<Vec3, std::string>> places;
    for (Zone* square : Squares()) places.emplace_back(Flat(square->Position()), square->Owner().Path());
    for (Gate* gate : GateManager::instance->gates) {
      if (gate->IsRunning()) {
        const Vec3 before(gate->Position().x, 0, gate->WayIn().min.y - kPortalRoom);
        places.emplace_back(before, gate->Owner().Path());
      }
    }
    // A straight line that meets another portal's arch, with his girth about it, is no way past that portal.
    const auto meetsAnotherArch = [](const Vec3& from, const Vec3& to, const std::string& name) {
      return std::ranges::any_of(GateManager::instance->gates, [&](const Gate* gate) {
        if (!gate->IsRunning() || gate->Owner().Path() == name) return false;
        const Bounds arch = gate->Owner().Find("Arch")->Get<Model>()->WorldBounds();
        const Vec3 middle = Flat(gate->Position());
        const float along = glm::clamp(glm::dot(middle - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
        return glm::distance(from + (to - from) * along, middle) < (arch.max.x - arch.min.x) / 2 + 0.5f;
      });
    };
    std::vector<std::tuple<Vec3, Vec3, std::string>> ways;
    for (const auto& [place, name] : places) {
      if (roundabout.contains(name)) continue;
      const Vec3 beside = flame + Normalized(place - flame) * kFlameRoom;
      if (world == 1 && name == "IdleStation") {
        // The second world's well stands south of the flame, facing the camera: the way from the flame goes past its
        // east side, by the lantern there.
        const Vec3 aside = place + Vec3(2, 0, 0);
        ways.emplace_back(beside, aside, name + " from the flame, past its side");
        ways.emplace_back(aside, place, name + " from its side");
        ways.emplace_back(place, aside, name + " to its side");
        ways.emplace_back(aside, beside, name + " to the flame, past its side");
      } else if (!meetsAnotherArch(beside, place, name)) {
        ways.emplace_back(beside, place, name + " from the flame");
        ways.emplace_back(place, beside, name + " to the flame");
      }
      for (const auto& [other, otherName] : places) {
        const bool inSight = glm::distance(place, other) < kNeighbours && RouteFinder(nullptr).IsClear(place, other);
        if (&other != &place && inSight) ways.emplace_back(place, other, name + " to " + otherName);
      }
    }
    for (const auto& [from, to, way] : ways) {
      Player::instance->Owner().SetPosition(from);
      driver->Play(0.2f);
      CloseEveryPanel();
      float nearest = glm::distance(from, to);
      double progressAt = Time::Now();
      while (glm::distance(Flat(Player::instance->Position()), to) > 0.4f) {
        const Vec3 ahead = Normalized(to - Flat(Player::instance->Position()));
        driver->Stick({ahead.x, ahead.z});
        driver->Step();
        if (!Walker().canMove) {
          ADD_FAILURE() << way << ": drawn into a portal";
          LaunchHome(built);
          break;
        }
        const float distance = glm::distance(Flat(Player::instance->Position()), to);
        if (distance < nearest - 0.1f) std::tie(nearest, progressAt) = std::pair{distance, Time::Now()};
        if (Time::Now() - progressAt > 0.5) {
          ADD_FAILURE() << way << ": stalled at " << testing::PrintToString(Player::instance->Position());
          break;
        }
      }
      driver->Stick(Vec2(0));
      ++walked;
    }
  }
  EXPECT_GT(walked, 50);
}

TEST_F(WorldTest, APlotIsPaidOverTwoVisitsAndItsBaseIsBuilt) {
  LaunchHome(WithSilver(200));
  EXPECT_FALSE(IsShown("//PlotSigns/Tavern"));
  driver->Walk("//Plot0");
  driver->Play(0.5f);
  driver->Walk(kStreet);
  const int left = Plot(0).require;
  EXPECT_THAT(left, testing::AllOf(testing::Gt(50), testing::Lt(125)));
  driver->Play(2);
  EXPECT_EQ(Silver(), 50 + left) << "leaving ends the payment";

  Restart();
  EXPECT_EQ(Plot(0).requireText->text, fmt::format("{} <sprite=0>", left));
  driver->Walk("//Plot0");
  driver->Play(0.6f);
  Photograph("plot-paying");
  ASSERT_TRUE(driver->PlayUntil([] { return IsShown("//Bases/Forge"); }, 3));
  EXPECT_EQ(Silver(), 50);
  driver->Play(1.5f);
  Photograph("plot-reveal");
  EXPECT_FALSE(Player::instance->canMove);
  EXPECT_FALSE(IsShown("//WeaponZone"));
  EXPECT_FALSE(Stored().bases[0].isUnlock);

  ASSERT_TRUE(driver->PlayUntil([] { return Player::instance->canMove; }, 5));
  EXPECT_EQ(Toast(), "New Base Unlocked");
  EXPECT_TRUE(Stored().bases[0].isUnlock);
  EXPECT_THAT(TakeEventNames(), Contains("Unlock_Base_2"));
  driver->Play(0.3f);
  Photograph("plot-built");
  EXPECT_FALSE(IsShown("Canvas/UpgradeWeapons")) << "the new zone must not appear under the walker";
  for (const bool restarted : {false, true}) {
    if (restarted) Restart();
    EXPECT_TRUE(IsShown("//WeaponZone") && IsShown("//PlotSigns/Tavern")) << restarted;
    EXPECT_FALSE(Exists("//Plot0") || IsShown("//Thicket") || IsShown("//Rope") || IsShown("//PlotSigns/Forge"));
  }
}

// A square acts when he steps onto it, never when it appears under him: not the forge's, raised by the reveal of the
// plot that he paid standing at its north edge, and not a stall's that is shown where he stands. Each waits until he
// has stepped off it and onto it again.
TEST_F(WorldTest, ASquareThatAppearsUnderHimWaitsUntilHeStepsOntoItAgain) {
  LaunchHome(WithSilver(150));
  const Marker& plot = *Plot(0).Owner().Get<Marker>();
  const Vec3 northEdge = Flat(plot.Position()) + kForward * (plot.size.y / 2 - 0.35f);
  Player::instance->Owner().SetPosition(northEdge);
  ASSERT_TRUE(
      driver->PlayUntil([] { return Player::instance->canMove && Data::RowOf(Record().bases, 0).isUnlock; }, 30));
  driver->Play(1);
  EXPECT_EQ(Toast(), "New Base Unlocked");
  Photograph("plot-paid-at-its-north-edge");
  EXPECT_FALSE(IsShown("Canvas/UpgradeWeapons")) << "the forge's square opened its panel by itself";

  Object& stall = Driver::At("Clearing/StatZone");
  const Zone& square = *stall.Get<Zone>();
  stall.SetActive(false);
  Player::instance->Owner().SetPosition(Flat(stall.Position()));
  driver->Play(0.5f);
  stall.SetActive(true);
  driver->Play(1);
  EXPECT_FALSE(HasActed(square)) << "the stall's square acts as it appears under him";
  driver->Stick({0, -1});
  driver->Play(0.8f);
  driver->Stick({0, 1});
  EXPECT_TRUE(driver->PlayUntil([&] { return Within(*stall.Get<Marker>(), Player::instance->Position()) > 0.3f; }, 2));
  driver->Stick({0, 0});
  driver->Play(0.5f);
  EXPECT_TRUE(HasActed(square)) << "stepped onto again";
}

TEST_F(WorldTest, APlotIsCreditedOnlyWithWhatTheWalletGave) {
  LaunchHome(WithSilver(50));
  driver->Walk("//Plot1");  // 800, at 260 a second
  driver->Play(2);
  EXPECT_EQ(Silver(), 0);
  EXPECT_EQ(Plot(1).require, 750);

  CurrencyManager::AddCurrency(Tag::Silver, 5000);
  driver->Play(2);
  EXPECT_GT(Plot(1).require, 450) << "the stretch that went by unpaid is not bought";
  EXPECT_EQ(5050 - Silver(), 800 - Plot(1).require);
  EXPECT_FLOAT_EQ(Plot(1).material->_FillAmount, (5050 - Silver()) / 800);
}

TEST_F(WorldTest, ARevealThatWasCutShortIsFinishedAtTheNextStart) {
  LaunchHome(WithSilver(150));
  driver->Walk("//Plot0");
  ASSERT_TRUE(driver->PlayUntil([] { return IsShown("//Bases/Forge"); }, 4));
  Restart();
  EXPECT_TRUE(IsShown("//WeaponZone"));
  EXPECT_TRUE(Stored().bases[0].isUnlock);
}

TEST_F(WorldTest, SavedNumbersOutsideTheContentBecomeTheNearestValid) {
  Data::MainData record = WithSilver(77);
  record.playerActivity.currentWorld = -3;
  record.basezone = {{.require = 2'000'000'000, .progress = -4}, {.require = -5}, {.require = 10, .progress = 1e30f}};
  record.bases.resize(40);
  record.gatezone = {{.finish = true}};  // with no portal rows at all
  LaunchHome(record);
  EXPECT_TRUE(IsShown("Clearing"));
  EXPECT_EQ(Plot(0).require, Plot(0).maxrequire);
  EXPECT_EQ(Plot(1).require, Plot(1).maxrequire);
  EXPECT_EQ(Plot(2).progress, 1);
  EXPECT_TRUE(IsShown("//Portal1"));
  EXPECT_EQ(Silver(), 77);
  EXPECT_EQ(Record().bases.size(), 40);

  record.playerActivity.currentWorld = 99;
  LaunchHome(record);
  EXPECT_TRUE(IsShown("Frostreach"));
  EXPECT_EQ(Stored().playerActivity.currentWorld, 1);
}

TEST_F(WorldTest, AStallBuysEverythingOnceAVisit) {
  Data::MainData record = Graduate();
  record.currencies = {{0}, {0}, {37}, {2}};
  LaunchHome(record);
  const Sell& stall = *Driver::At("//SellEssences").Get<Sell>();
  const float proceeds = 37 * CurrencyManager::instance->essencesValue;
  EXPECT_TRUE(stall.isScale);
  driver->Walk("//SellEssences");
  EXPECT_EQ(Silver(), proceeds);
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Essences), 0);
  driver->Play(0.6f);
  Photograph("sale");
  EXPECT_TRUE(UIManager::instance->SilverIcon.front()->IsActive());
  EXPECT_EQ(stall.childObject->LocalScale(), Vec3(1));

  CurrencyManager::AddCurrency(Tag::Essences, 37);
  driver->Play(0.5f);
  EXPECT_EQ(Silver(), proceeds);
  driver->Walk("//SellRunes");
  driver->Walk("//SellEssences");
  EXPECT_EQ(Silver(), 2 * proceeds + 2 * CurrencyManager::instance->runesValue);
  EXPECT_THAT(TakeEventNames(),
              testing::AllOf(Contains("Sell_Currencies_Essences").Times(2), Contains("Sell_Currencies_Runes")));
}

TEST_F(WorldTest, TheFirstPortalWaitsForTheProloguePlaysItsStageAndEndsItsTutorialStep) {
  Data::MainData record = Graduate();
  record.playerActivity.finishPrologue = 0;
  LaunchHome(record);
  EXPECT_FALSE(IsShown("//Portal0"));
  EXPECT_EQ(Stored().gates.size(), playtest::CampaignStages()) << "a stage needs its row to mark a win";

  record = Graduate();
  record.tasks[8].isDone = false;
  record.playerActivity.finishTutorial = 0;
  LaunchHome(record);
  driver->Walk("//Portal0");
  Photograph("portal");
  AwaitScene(kCombatScene);
  EXPECT_EQ(CurrencyManager::instance->gate, 0);
  EXPECT_EQ(Stored().playerActivity.finishTutorial, 1);
  EXPECT_EQ(Stored().playerActivity.lastTask, 9);
  EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"Tutorial_Step10_End", "Portal_Active_1"}));
}

TEST_F(WorldTest, APortalZoneWantsTheStageBeforeWon) {
  LaunchHome(WithWins(1));
  for (int visit = 0; visit < 2; ++visit) {
    driver->Walk("//GateZone1");
    EXPECT_EQ(Toast(), "Complete Previous Stage !");
    driver->Play(2);
    EXPECT_EQ(Toast(), "") << "once a visit";
    driver->Walk(kStreet);
  }
  EXPECT_FALSE(IsShown("//Portal2"));

  driver->Walk("//GateZone0");
  driver->Play(0.5f);
  driver->Walk(kStreet);
  EXPECT_FALSE(IsShown("//Portal1")) << "leaving stops the fill";
  driver->Walk("//GateZone0");
  driver->Play(2);
  Photograph("portal-opened");
  EXPECT_EQ(Toast(), "New Portal Unlocked");
  EXPECT_TRUE(Stored().gates[1].isUnlock);
  driver->Play(2);
  ASSERT_EQ(Scenes::ActiveIndex(), kHomeScene) << "a portal that opens draws nobody in";
  driver->Walk("//Portal1");
  AwaitScene(kCombatScene);
  EXPECT_EQ(CurrencyManager::instance->gate, 1);
}

// However far toward the portal he stands on its zone's circle, he sees the portal open and stays outside it.
TEST_F(WorldTest, AZoneOpensItsPortalBeforeHimWhereverHeStandsOnIt) {
  for (const auto& [zone, world] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 1}}) {
    Data::MainData record = WithWins(zone + 1);
    record.playerActivity.currentWorld = world;
    LaunchHome(record);
    // The zone is gone a moment after it is full, so what is asked of it is asked first.
    const UnlockGate& opener = *ZoneManager::instance->unlockgate.at(zone);
    const Marker& circle = *opener.Owner().Get<Marker>();
    const Ref<Object> portal = opener.gate;
    const std::string what = opener.Owner().Path();
    const float seconds = opener.time + 2;
    const Vec3 toward = Normalized(Flat(portal->Position() - opener.Position()));
    Player::instance->Owner().SetPosition(Flat(circle.Position()) + toward * (circle.size.x / 2 - 0.1f));
    driver->Play(seconds);
    ASSERT_EQ(Scenes::ActiveIndex(), kHomeScene) << what << " draws him into its portal";
    EXPECT_TRUE(portal->IsActive()) << what;
    EXPECT_TRUE(Walker().canMove) << what;
  }
}

TEST_F(WorldTest, TheCrossingOpensWithItsZoneAndLeadsBothWays) {
  constexpr std::string_view kThere = "Clearing/Crossing/Opened/Way/Travel";
  LaunchHome(WithWins(5));
  EXPECT_TRUE(IsShown("Clearing/Crossing/Arch"));
  EXPECT_FALSE(IsShown(kThere));
  driver->Walk("//GateZone4");
  Photograph("crossing-barred");
  driver->Play(4);
  Photograph("crossing-open");
  EXPECT_TRUE(IsShown(kThere));

  Restart();
  driver->Walk(kThere);
  driver->Tap("//ToFrostreach");
  driver->Play(2.1f);
  EXPECT_FALSE(IsShown("Clearing") || IsShown("//ToFrostreach") || IsShown("//Portal6"));
  EXPECT_TRUE(IsShown("//Portal5"));
  EXPECT_TRUE(Player::instance->canMove);

  Restart();
  driver->Walk("Frostreach/Crossing/Way/Travel");
  driver->Tap("//ToClearing");
  driver->Play(2.1f);
  EXPECT_EQ(Stored().playerActivity.currentWorld, 0);
  EXPECT_TRUE(IsShown(kThere)) << "also when the game was started in the other world";
  EXPECT_FALSE(Exists("//GateZone4"));
}

TEST_F(WorldTest, ATreeFallsToThreeStrokesAndGrowsBack) {
  LaunchHome();
  const Tree& tree = *Driver::At("//Trees/Tree#2").Get<Tree>();
  driver->Walk("//EternalFlame");
  driver->Play(0.5f);
  EXPECT_FALSE(IsShown("//Axe")) << "only trees are chopped";

  driver->Walk(tree.Owner());
  driver->Stick(Vec2(tree.Position().x - Player::instance->Position().x, -1));
  driver->Play(0.15f);
  driver->Stick(Vec2(0));
  ASSERT_TRUE(driver->PlayUntil([&] { return tree.partsIndex == 1; }, 1));
  driver->Play(0.4f);
  Photograph("chop");
  ASSERT_TRUE(driver->PlayUntil([&] { return tree.partsIndex == 3; }, 1.2f));
  driver->Play(4.8f);
  EXPECT_FALSE(tree.coll->IsEnabled() || tree.parts[0]->IsActive() || IsShown("//Axe"));
  driver->Play(0.25f);
  EXPECT_TRUE(tree.coll->IsEnabled() && tree.parts[0]->IsActive());
}

TEST_F(WorldTest, BothWorldsAreWalledInAndWithinTheDrawingBudget) {
  for (const int world : {0, 1}) {
    Data::MainData record = FullyBuilt();
    record.playerActivity.currentWorld = world;
    LaunchHome(record);
    for (Gate* gate : GateManager::instance->gates) gate->Owner().Get<Collider>()->SetEnabled(false);
    const Vec3 spawn = GameplayManager::instance->spawnPos[world];
    for (int degrees = 5; degrees < 360; degrees += 30) {
      Player::instance->Owner().SetPosition(spawn);
      const Vec3 way = AroundY(static_cast<float>(degrees)) * kForward;
      driver->Stick({way.x, way.z});
      driver->Play(12);
      EXPECT_LT(glm::distance(Player::instance->Position(), spawn), 38) << world << " at " << degrees;
    }
    driver->Stick(Vec2(0));
    Player::instance->Owner().SetPosition(spawn);
    driver->Play(1);
    driver->Draw();
    const DriverStats stats = driver->TakeStats();
    EXPECT_LE(stats.drawCalls, 150);
    EXPECT_LE(stats.triangles, 50'000);
  }
}

TEST_F(WorldTest, EveryKeptSpotCanBeWalkedTo) {
  LaunchHome(FullyBuilt());
  for (const auto& spot : Driver::At("Clearing/Spots").Children()) {
    driver->Walk(*spot);
    EXPECT_LT(glm::distance(Player::instance->Position(), spot->Position()), 0.75f) << spot->name;
  }
}

// The flame and the stalls stand before the walker as the camera sees him: while he is behind one, it is drawn
// faint, and whole again once he has walked out from behind it, on a way that leads into no area.
TEST_F(WorldTest, WhatStandsBeforeTheWalkerFadesWhileHeIsBehindIt) {
  LaunchHome();
  const struct {
    const char* model;
    Vec3 behind;
    Vec2 way;
    float walked;
  } kPieces[] = {{"Models/Home/Brazier", {0, 0, 5.6f}, {0, 1}, 4.5f},
                 {"Models/Home/Stall", {-4, 0, 11.2f}, {1, 0}, 3.6f}};
  for (const auto& [path, behind, way, walked] : kPieces) {
    SCOPED_TRACE(path);
    const ModelData* model = &*LoadAsset<ModelData>(path);
    const auto alpha = [&] {
      const std::vector<Still> stills = StillsInView();
      const auto found = std::ranges::find(stills, model, &Still::model);
      return found == stills.end() ? -1 : found->alpha;
    };
    EXPECT_EQ(alpha(), 1);
    Player::instance->Owner().SetPosition(behind);
    driver->Play(1);
    EXPECT_LT(alpha(), 0.5f);
    driver->Stick(way);
    EXPECT_TRUE(driver->PlayUntil([&] { return glm::distance(Player::instance->Position(), behind) > walked; }, 3));
    driver->Stick({0, 0});
    driver->Play(1);
    EXPECT_EQ(alpha(), 1);
  }
}

}  // namespace
