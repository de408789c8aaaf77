// The driver's commands that know about the interface and the game.

#include "combat/map/EnemySpawnZone.h"
#include "core/SceneIndex.h"
#include "core/pools/ObjectPooling.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/Driver.h"
#include "playtest/RouteFinder.h"
#include "services/ads/AdsCD.h"

namespace playtest {

namespace {

// Also the gain towards a corner that counts as progress, in the patience test of Walk.
constexpr float kArrivedWithin = 0.3f;
constexpr float kBesideSolidWithin = 3;  // as near as he can get to a tree or a building
constexpr float kPatienceSeconds = 12;   // an intro or a camera move may hold him this long
constexpr int kStandFrames = 3;

constexpr float kSpawnNearest = 3;
constexpr float kSpawnFarthest = 8;
constexpr std::string_view kEnemyPrefix = "Prefabs/Enemies/Enemy";

// Tries the target's own position first, then accepts ending farther off: 0, 0.75, 1.5, 2.25 and
// at last 3. One finder serves all the tries, so the cells it has already tested are not tested
// again.
std::vector<Vec3> PlanWalk(const Object& target) {
  RouteFinder finder(&target);
  const Vec3 goal = target.Position();
  for (float tolerance = 0; tolerance <= kBesideSolidWithin; tolerance += 0.75f) {
    // A goal in shut ground cannot be stood on, so the exact try would search for nothing.
    if (tolerance == 0 && !finder.IsOpen(goal)) continue;
    if (auto corners = finder.Find(Player::instance->Position(), goal, tolerance)) return *corners;
  }
  throw std::runtime_error("stuck: there is no way to " + target.Path());
}

Vec3 NearPlayer() {
  const Vec3 direction = AroundY(Random::Range(0.0f, 360.0f)) * kForward;
  return Player::instance->Position() + direction * Random::Range(kSpawnNearest, kSpawnFarthest);
}

}  // namespace

void Driver::Stick(Vec2 direction) { Use<Ui>().HoldStick(direction); }

// Only a widget that a touch would really reach is touched; every other outcome throws, so a
// script cannot press what a player could not.
void Driver::Tap(const Object& widget) {
  const Reach reach = Use<Ui>().FindReach(widget);
  switch (reach.outcome) {
    case Reach::Outcome::Reached: return TouchPixel(reach.pixel);
    case Reach::Outcome::Hidden: throw std::runtime_error(widget.Path() + " is hidden");
    case Reach::Outcome::OffScreen: throw std::runtime_error(widget.Path() + " is off the screen");
    case Reach::Outcome::Covered:
      throw std::runtime_error(widget.Path() +
                               (reach.cover ? " is covered by " + reach.cover->Path() : " takes no taps"));
  }
}

void Driver::Type(const std::string& text) {
  if (!Use<Ui>().Focused()) throw std::runtime_error("no field has the focus");
  platform_.Post({.kind = PlatformEvent::Kind::Text, .text = text});
  Step();
}

void Driver::Walk(const Object& target) {
  if (!Player::instance) throw std::runtime_error("there is no player");
  const Ref<Player> player = Player::instance;
  // Taken before he sets off, so that the error below does not need the target to exist still.
  const std::string name = target.Path();
  for (const Vec3& corner : PlanWalk(target)) {
    float nearest = std::numeric_limits<float>::max();
    // The player is tested again after every frame, so the loop also ends if the reference turns
    // null on the way.
    for (double progressAt = Time::RealNow(); player; Step()) {
      const Vec3 way = Flat(corner - player->Position());
      const float distance = glm::length(way);
      // One frame's stride may be longer than 0.3. At a speed of 30 and a step of 0.02 it is 0.6,
      // and with the smaller limit he could step back and forth over the corner.
      if (distance <= std::max(kArrivedWithin, player->speed * Time::kFixedStep)) break;
      // Progress is measured against the nearest he has been: after 5.0 he must come under 4.7 to
      // restart the clock. Trembling against an obstacle therefore does not count.
      if (distance < nearest - kArrivedWithin) {
        nearest = distance;
        progressAt = Time::RealNow();
      } else if (Time::RealNow() - progressAt > kPatienceSeconds) {
        // The stick stays where it is put, so it is let go before the throw.
        Stick(Vec2(0));
        throw std::runtime_error(
            fmt::format("stuck at {:.1f}, {:.1f} on the way to {}", player->Position().x, player->Position().z, name));
      }
      // The break above has taken the short distances, so this never divides by zero.
      Stick(Vec2(way.x, way.z) / distance);
    }
  }
  Stick(Vec2(0));
  Step(kStandFrames);
}

void Driver::Stage(int id) {
  if (Scenes::ActiveIndex() != kHomeScene) throw std::runtime_error("a stage is entered from the home world");
  Step();  // the home world's managers may not have had their first frame
  // Gates count from 0: stage 1 is gate 0.
  CurrencyManager::instance->gate = id - 1;
  AdsCD::instance->isInGame = true;
  Scenes::Load(kCombatScene);
  Step();
}

void Driver::Spawn(int count, const std::string& resource) {
  if (!Player::instance) throw std::runtime_error("there is no player");
  const Asset<Template> original = LoadAsset<Template>(resource);
  if (resource.starts_with(kEnemyPrefix)) {
    if (Scenes::ActiveIndex() != kCombatScene) throw std::runtime_error("enemies live only in a stage");
    // The number is what follows the prefix: Prefabs/Enemies/Enemy12 gives 12, and a name without
    // a number gives -1.
    const int id = TruncateToInt(ParseNumber(resource.substr(kEnemyPrefix.size())).value_or(-1));
    return EnemySpawn{.ID = id, .Number = count}.Place(NearPlayer);
  }
  for (int i = 0; i < count; ++i) {
    // With a pool the object comes from it by name; without one the template is copied and
    // switched on here. Each object gets its own random spot.
    if (ObjectPooling::Instance) {
      ObjectPooling::Show(resource, NearPlayer());
    } else {
      original->CopyAt(NearPlayer()).SetActive(true);
    }
  }
}

}  // namespace playtest
