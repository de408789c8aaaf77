/*
 * Makes arrows drop onto marked spots. ArrowRain::Drop takes a mark and an arrow from the pool and
 * ties them together; the arrow then moves itself down each frame until it touches something solid
 * or its life runs out. Either way it switches off its mark as well as itself.
 */
#include "enemies/bosses/FallingArrow.h"

#include "core/pools/ObjectPooling.h"
#include "enemies/bosses/Boss.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kStuckSeconds = 1;

}  // namespace

void Bullet_Enemy_AarcherZombieBoss_Attack2::Init(const Vec3& pos, const Vec3& dir, float fallSpeed, float shotDamage,
                                                  Object& marker) {
  indicator = &marker;
  isOnfloor = false;
  Launch(pos, dir, fallSpeed, shotDamage);
}

void Bullet_Enemy_AarcherZombieBoss_Attack2::OnFrame() {
  if (isOnfloor) return;
  time += Time::Delta();
  Owner().SetRotation(kNoRotation);
  Owner().SetPosition(Position() - kUp * (speed * Time::Delta()));
  if (time < kLifeSeconds) return;
  // The mark is still held here: only landing lets go of it, and a landed arrow returns at the
  // top.
  indicator->SetActive(false);
  Owner().SetActive(false);
}

void Bullet_Enemy_AarcherZombieBoss_Attack2::OnContactEnter(Collider& other) {
  // Triggers don't stop the fall. Once it has landed further contacts are ignored, so walking into
  // a stuck arrow does no harm.
  if (other.isTrigger || isOnfloor) return;
  isOnfloor = true;
  const Ref<Object> marker = std::exchange(indicator, nullptr);
  marker->SetActive(false);
  ShowGroundImpact(marker->Position());
  if (Player::Is(other)) {
    HurtPlayer();
    Owner().SetActive(false);
  } else {
    After(kStuckSeconds, [this] { Owner().SetActive(false); });
  }
}

void ArrowRain::Drop(const Vec3& spot, Boss& firedBy, float damage) const {
  auto& marker = ObjectPooling::Take<Bullet_Enemy_AarcherZombieBoss_Indicator>(markerTemplate);
  marker.Init(spot);
  auto& arrow = ObjectPooling::Take<Bullet_Enemy_AarcherZombieBoss_Attack2>(arrowTemplate);
  arrow.Init(spot + kUp * height, kForward, speed, damage, marker.Owner());
  arrow.FiredBy(&firedBy);
}

}  // namespace combat
