/*
 * Turns the scene at one moment into a list of danger zones and rates a way of walking against
 * them. Survey passes the running components through Notice, which makes each threat a thick line
 * with a velocity and a weight, and then drops what is out of sight. Along reads that list alone
 * and moves the zones on by their velocities, so many ways can be compared after one survey. An
 * object made without Survey has no zones and finds no harm anywhere.
 */
#include "playtest/pilot/Dangers.h"

#include "combat/map/BossZone.h"
#include "combat/shots/Bullet_Enemy.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/Boss.h"
#include "engine/render/Line.h"
#include "engine/scene/World.h"

namespace playtest {

namespace {

constexpr float kSight = 16;
constexpr float kMargin = 0.9f;                                // his own radius and a little more
constexpr std::array kMoments{0.1f, 0.25f, 0.4f, 0.6f, 0.8f};  // seconds ahead

constexpr float kShotRadius = 0.25f;
constexpr float kLineRadius = 1.5f;
constexpr float kBossRadius = 3;
constexpr float kEnemyWeight = 0.35f;

bool IsRed(const Color& color) { return color.a > 0.2f && color.r > 0.8f && color.g < 0.35f && color.b < 0.3f; }

float DistanceToLine(const Vec3& point, const Vec3& from, const Vec3& to) {
  const Vec3 line = to - from;
  // The share is held between 0 and 1, so beyond an end the distance is to that end. A line of no
  // length, as enemies have, would divide by zero and counts as its starting point.
  const float share = line == Vec3(0) ? 0 : Clamp01(glm::dot(point - from, line) / glm::dot(line, line));
  return glm::length(Flat(point - (from + line * share)));
}

}  // namespace

Dangers Dangers::Survey(const Vec3& around) {
  Dangers dangers;
  for (const Component* component : World::Current().Root().GetAllBelow<Component>()) {
    if (component->IsRunning()) dangers.Notice(*component);
  }
  // Measured to the whole line and not to its ends, so a long beam that passes close by is kept
  // though both ends are far off.
  std::erase_if(dangers.zones_, [&](const Zone& zone) { return DistanceToLine(around, zone.from, zone.to) > kSight; });
  return dangers;
}

void Dangers::Notice(const Component& component) {
  if (const auto* marker = dynamic_cast<const Marker*>(&component)) {
    NoticeMarker(*marker);
  } else if (const auto* line = dynamic_cast<const Line*>(&component)) {
    // Only the first and last points are used, so a line with bends counts as the straight one
    // between its ends.
    if (!IsRed(line->color) || line->points.size() < 2) return;
    const auto place = [line](const Vec3& point) { return line->worldSpace ? point : line->Owner().ToWorld(point); };
    zones_.push_back({place(line->points.front()), place(line->points.back()), kLineRadius});
  } else if (const auto* shot = dynamic_cast<const Bullet_Enemy*>(&component)) {
    const Vec3 velocity = Flat(shot->Owner().Forward()) * shot->speed;
    // The shot is stretched by 0.08 seconds of flight both ways, since Along looks only at
    // separate moments and a fast one could slip between them.
    zones_.push_back({shot->Position() - velocity * 0.08f, shot->Position() + velocity * 0.08f, kShotRadius, velocity});
  } else if (const auto* enemy = dynamic_cast<const Enemy*>(&component); enemy && !enemy->isDead()) {
    const float reach = enemy->attackType == AttackType::Meleee ? enemy->attackRange : 1;
    zones_.push_back({enemy->Position(), enemy->Position(), reach, enemy->agent->Velocity(), kEnemyWeight});
  } else if (const auto* boss = dynamic_cast<const Boss*>(&component); boss && !boss->isDead()) {
    zones_.push_back({boss->Position(), boss->Position(), kBossRadius, boss->agent->Velocity(), kEnemyWeight});
  }
}

void Dangers::NoticeMarker(const Marker& marker) {
  if (!IsRed(marker.color) || marker.Owner().GetInParents<BossZone>()) return;  // the arena's threshold is harmless
  const Object& object = marker.Owner();
  const Vec3 across = Normalized(Flat(object.Rotation() * kRight));
  const Vec3 along = glm::cross(across, kUp);
  const Vec2 scale(object.WorldScale().x, object.WorldScale().z);
  // The rectangle becomes a line with round ends. Half sides of 3 and 1 give a radius of 1 and a
  // reach of 2 each way, so the zone is 6 long and 2 wide; a square shrinks to a circle.
  const Vec2 half = marker.size * scale / 2.0f;
  const Vec3 center = object.Position() + across * (marker.offset.x * scale.x) + along * (marker.offset.y * scale.y);
  const float radius = std::min(half.x, half.y);
  const Vec3 reach = across * (half.x - radius) + along * (half.y - radius);
  zones_.push_back({center - reach, center + reach, radius});
}

float Dangers::Along(const Vec3& position, const Vec3& velocity) const {
  float harm = 0;
  for (const Zone& zone : zones_) {
    for (const float seconds : kMoments) {
      // Taking the zone's velocity off his own lets the zone stand still while he moves.
      const Vec3 relative = position + (velocity - zone.velocity) * seconds;
      // Depth is 1 on the line and 0 at the rim. For a red line the rim is at 1.5 + 0.9 = 2.4, so
      // at 1.2 from it the depth is 0.5 and that moment adds 1. The added half makes even a graze
      // count.
      const float depth = 1 - DistanceToLine(relative, zone.from, zone.to) / (zone.radius + kMargin);
      if (depth > 0) harm += zone.weight * (0.5f + depth);
    }
  }
  return harm;
}

}  // namespace playtest
