/*
 * Steers the hunter by trying 16 directions, and standing still, over the next 0.8 seconds and
 * taking the cheapest. Sight gathers the dangers once for each decision; CostOf walks along a
 * direction and CostAt prices each point on the way. CountDangerMarks uses the same search for red
 * marks, so tests and dodger agree on what a danger is.
 */
#include "Dodger.h"

#include "combat/map/Map.h"
#include "combat/player/PlayerCombat.h"
#include "combat/shots/Bullet_Enemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/bosses/Boss.h"
#include "engine/render/Marker.h"
#include "engine/scene/World.h"

namespace {

constexpr int kDirections = 16;
constexpr int kStepsAhead = 16;
constexpr float kStepSeconds = 0.05f;
constexpr float kBerth = 0.9f;  // his own radius and a little more
constexpr float kShootingDistance = 7.5f;

bool IsRed(const Color& color) { return color.r > 0.9f && color.g < 0.3f && color.b < 0.3f; }

template <class T>
std::vector<T*> RedOnes() {
  std::vector<T*> all = World::Current().Root().GetAllBelow<T>();
  std::erase_if(all, [](const T* each) {
    // Left out are marks that are not running, those of other colours, and any that belong to the
    // boss zone itself.
    return !each->IsRunning() || !IsRed(each->color) || each->Owner().template GetInParents<BossZone>();
  });
  return all;
}

// These two are negative inside.
float DistanceFrom(const Marker& marker, const Vec3& point) {
  const Vec3 offset = Flat(point - marker.Position());
  const Vec2 half = marker.size * marker.Owner().WorldScale().x / 2.0f;
  if (marker.shape != Marker::Shape::Box) return glm::length(offset) - half.x;
  // Turns the offset into the mark's own axes, so that a rotated box can be measured as an upright
  // one.
  const Vec3 local = glm::inverse(marker.Owner().Rotation()) * offset;
  return std::max(std::abs(local.x) - half.x, std::abs(local.z) - half.y);
}

float DistanceFrom(const Line& line, const Vec3& point) {
  const Vec3 along = Normalized(Flat(line.points.back() - line.points.front()));
  // The cross product with a unit vector gives the distance at right angles. The line's ends are
  // ignored.
  return std::abs(glm::cross(along, Flat(point - line.points.front())).y) - line.width / 2;
}

// Jumps to 1 at the edge and rises inwards: 0.9 away costs 0, 0.8 costs 1.1.
float Peril(float distance) { return distance < kBerth ? 1 + kBerth - distance : 0; }

struct Sight {
  std::vector<Marker*> markers = RedOnes<Marker>();
  std::vector<Line*> lines = RedOnes<Line>();
  std::vector<Bullet_Enemy*> shots = World::Current().Root().GetAllBelow<Bullet_Enemy>();
  Vec3 boss = Flat(Stage().currentMap->boss->Position());

  float CostAt(const Vec3& point, float seconds) const {
    // Mere preferences: 10 units from the ideal distance cost 0.2, less than the slightest peril.
    float cost = 0.02f * std::abs(glm::distance(point, boss) - kShootingDistance) +
                 0.01f * glm::distance(point, Flat(Boss::Arena().centerPoint));
    for (const Marker* marker : markers) cost += Peril(DistanceFrom(*marker, point));
    for (const Line* line : lines) cost += Peril(DistanceFrom(*line, point));
    for (const Bullet_Enemy* shot : shots) {
      // Where the shot will be by then, if it flies straight on. It is ignored while 5 or more
      // above the ground.
      const Vec3 then = shot->Position() + shot->Owner().Forward() * (shot->speed * seconds);
      if (then.y < 5) cost += 3 * Peril(glm::distance(Flat(then), point) - 0.3f);
    }
    return cost;
  }

  float CostOf(const Vec3& direction) const {
    const BossZone& arena = Boss::Arena();
    float cost = 0;
    for (int step = 1; step <= kStepsAhead; ++step) {
      const float seconds = static_cast<float>(step) * kStepSeconds;
      const Vec3 point = glm::clamp(Hunter().Position() + direction * (Hunter().speed * seconds),
                                    Vec3(arena.minX + 1, 0, arena.minZ + 1), Vec3(arena.maxX - 1, 0, arena.maxZ - 1));
      cost += CostAt(point, seconds);
    }
    return cost;
  }
};

}  // namespace

Vec2 DodgingStick() {
  const Sight sight;
  Vec3 best(0);
  // Standing still sets the price to beat, and on a tie it wins.
  float leastCost = sight.CostOf(best);
  for (int i = 0; i < kDirections; ++i) {
    const Vec3 direction = AroundY(360.0f * static_cast<float>(i) / kDirections) * kForward;
    if (const float cost = sight.CostOf(direction); cost < leastCost) {
      leastCost = cost;
      best = direction;
    }
  }
  return {best.x, best.z};
}

int CountDangerMarks() { return static_cast<int>(RedOnes<Marker>().size() + RedOnes<Line>().size()); }
