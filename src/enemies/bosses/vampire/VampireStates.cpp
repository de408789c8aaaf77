/*
 * Plays the rounds of the vampire's fight: idle chooses either a strike at the player followed by
 * thrown blades, or a teleport to the arena's centre followed by a rain and a ring of shots, and
 * both ways lead back to idle. Clip events tell when a preparation is over and when blades or the
 * ring are let go, while OnFrame times and counts the throws and drops. The state objects are used
 * again round after round, so Enter resets their counters.
 */
#include "enemies/bosses/vampire/VampireStates.h"

#include "combat/map/BossZone.h"
#include "enemies/bosses/FallingArrow.h"
#include "enemies/bosses/vampire/Vampire.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kBladeSpeed = 25;

// After the last throw.
constexpr float kLowerArmSeconds = 1;
constexpr float kNextAttackSeconds = 2;

constexpr ArrowRain kRain{"Prefabs/Bullets/ArcherBoss_Arrow3", "Prefabs/Bullets/ArcherBoss_Arrow3_Indicator", 40, 40};
constexpr float kRainSpread = 4;  // to each side of the player

constexpr int kRingShots = 20;
constexpr float kRingHeight = 1.5f;
constexpr float kRingSpeed = 5;
constexpr float kRingDamageShare = 0.5f;

}  // namespace

// The base class knows the owner only as a VampireBase, so boss is kept to reach the states of
// Vampire.
Vampire_Idle::Vampire_Idle(Vampire& vampire) : VampireWait(vampire), boss(vampire) {}

void Vampire_Idle::ChooseAttack() {
  if (attackTime == maxAttackTime) {
    attackTime = 0;
    boss.ChangeState(boss.attack3_teleport_State);
  } else {
    boss.ChangeState(boss.attack1_State);
  }
  // Counts the rain as well, so the count is 1 after it. With maxAttackTime at 3, two rounds of
  // blades follow before the next rain.
  ++attackTime;
}

void Vampire_Attack1::Aim() { Begin(Player::instance->Position()); }

// --- Blades ---

void Vampire_Attack2::Enter() {
  Log::Info("Attack2");
  owner.Animate("SlashIdletoAttack");
  isPrepareDone = false;
  // Makes the first throw due as soon as the preparation ends.
  currentTime = fireTime;
  currentTimesAttack = 0;
}

void Vampire_Attack2::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::Vampire_Attack2_Prepare_End) isPrepareDone = true;
  if (eventname == State_EventName::Vampire_Attack2) {
    Volley{"Prefabs/Bullets/Vampire_Attack2",
           owner.firePoint->Position(),
           owner.Owner().Forward(),
           kBladeSpeed,
           owner.attack,
           &owner}
        .Fire();
  }
}

void Vampire_Attack2::OnFrame() {
  owner.WatchLivingPlayer();
  if (!isPrepareDone) return;
  currentTime += Time::Delta();
  // The last throw set the timer to 0, so from here it measures the pause: the arm is lowered
  // after 1 second and idle follows after 2.
  if (currentTimesAttack == timesAttack) {
    if (currentTime >= kLowerArmSeconds) owner.Animate("SlashAttacktoIdle");
    if (currentTime >= kNextAttackSeconds) owner.ChangeState(owner.idle_State);
  } else if (currentTime >= fireTime) {
    // Only starts the clip. The blades leave at its Vampire_Attack2 event, along the way he faces
    // at that moment.
    owner.anim->SetTrigger("RangedAttack");
    currentTime = 0;
    ++currentTimesAttack;
  }
}

// --- The rain ---

void Vampire_Attack3_Teleport::Enter() {
  Log::Info("Attack1");
  // Marks the centre on entry, without the second of watching that comes before Aim. A player
  // standing there is hurt as by any strike.
  Begin(Boss::Arena().centerPoint);
}

void Vampire_Attack3::Enter() {
  Log::Info("Attack3");
  owner.Animate("BloodyRainIdletoCast");
  isPrepareDone = false;
  currentTimeDropProjectile = 0;
  currentNumberDropProjectile = 0;
}

void Vampire_Attack3::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::Vampire_Attack3_Prepare_End) isPrepareDone = true;
  if (eventname == State_EventName::Vampire_Attack3_End) {
    Log::Info("Attack3_End");
    FireRing();
    owner.ChangeState(owner.idle_State);
  }
}

void Vampire_Attack3::OnFrame() {
  owner.TurnTowardPlayer();
  if (isPrepareDone) currentNumberDropProjectile < maxNumberDropProjectile ? Rain() : StopRain();
}

void Vampire_Attack3::Rain() {
  // Protection begins with the first frame of rain, so hits still count during the preparation.
  owner.isProtected = true;
  owner.Animate("BloodyRainCast");
  currentTimeDropProjectile += Time::Delta();
  if (currentTimeDropProjectile <= targetTimeDropProjecttile) return;
  currentTimeDropProjectile = 0;
  ++currentNumberDropProjectile;
  // Drops fall around where the player is now, within a square of 8 by 8 units.
  const Vec3 offset{Random::Range(-kRainSpread, kRainSpread), 0, Random::Range(-kRainSpread, kRainSpread)};
  kRain.Drop(Player::instance->Position() + offset, owner, owner.attack);
}

void Vampire_Attack3::StopRain() {
  // Clearing isPrepareDone too makes this run once. The state then waits for the
  // Vampire_Attack3_End event, which fires the ring.
  owner.isProtected = isPrepareDone = false;
  owner.Animate("BloodyRainCasttoIdle");
}

void Vampire_Attack3::FireRing() {
  const Volley ring{"Prefabs/Bullets/Vampire_Attack3_End",
                    owner.Position() + kUp * kRingHeight,
                    owner.Owner().Forward(),
                    kRingSpeed,
                    owner.attack * kRingDamageShare,
                    &owner};
  // Twenty shots lie 18 degrees apart, from 0 to 342, so none doubles the first at 360.
  for (int shot = 0; shot < kRingShots; ++shot) ring.Fire(360.0f * static_cast<float>(shot) / kRingShots);
}

void Vampire_Die::Enter() { owner.anim->SetTrigger("Die"); }

}  // namespace combat
