/*
 * Carries out what the archer's states and clips call for: showing and hiding the drawn arrows,
 * firing, and shedding armour. The clips set the pace, since their events fire the shots and end
 * the attacks. The end of the fans leads to the long walk and the end of the sky shots to the
 * short one, which closes the circle.
 */
#include "enemies/bosses/archer_zombie/ArcherZombieBoss.h"

#include "combat/shots/Bullet_Enemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/Dissolve.h"
#include "enemies/bosses/FallingArrow.h"
#include "engine/physics/Body.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr std::string_view kArrow = "Prefabs/Bullets/ArcherBoss_Arrow1";
constexpr float kSkyShotSpeed = 50;
constexpr float kSkyShotSeconds = 1;  // until it comes down
// From a height of 20 at 40 units a second, an arrow needs half a second to reach its mark.
constexpr ArrowRain kRain{"Prefabs/Bullets/ArcherBoss_Arrow2", "Prefabs/Bullets/ArcherBoss_Arrow2_Indicator", 20, 40};

// The health, in percent, below which each piece of armour breaks off.
constexpr std::array<float, 6> kArmorBreaksBelow{90, 70, 50, 30, 20, 10};
constexpr float kArmorLift = 5;

}  // namespace

void ArcherZombieBoss::Describe(Schema<ArcherZombieBoss>& schema) {
  FIELDS(schema, firePoint, arrowAttack1, arrowAttack2, chargingVFX, numberProjectile, angleProjectile, speedProjectile,
         numberFire, numberFire2, ArmorDrop, armorBreak);
  METHODS(schema, PrepareCharging1, PrepareCharging2, EndChargingAttack1, EndChargingAttack2, Attack1, Attack2,
          EndSessionAttack1, EndSessionAttack2);
}

void ArcherZombieBoss::OnCreate() {
  StateDrivenBoss::OnCreate();
  // One flag for each piece, at the same index as in ArmorDrop.
  armorBreak.assign(ArmorDrop.size(), false);
  ChangeState(Archer_Zombie_Idle);
}

void ArcherZombieBoss::TakeStats(const EnemyStat& stat) {
  StateDrivenBoss::TakeStats(stat);
  // Set after the record has been taken, so on this map the showcase health is the one that stays.
  if (Stage().marketingMap) SetMaxHp(kShowcaseHp);
}

void ArcherZombieBoss::PutArrowsAway() {
  for (Object* shown : {arrowAttack1, arrowAttack2, chargingVFX}) shown->SetActive(false);
}

void ArcherZombieBoss::Attack1() {
  PutArrowsAway();
  Volley{kArrow, firePoint->Position(), Owner().Forward(), speedProjectile, attack, this}.FireFan(numberProjectile,
                                                                                                  angleProjectile);
}

void ArcherZombieBoss::Attack2() {
  PutArrowsAway();
  Volley{kArrow, firePoint->Position(), firePoint->Forward(), kSkyShotSpeed, attack, this}.Fire();
  // It comes down even after his death, which has made it harmless.
  Stage().DelayFunction(this, kSkyShotSeconds, [this] { kRain.Drop(Player::instance->Position(), *this, attack); });
}

void ArcherZombieBoss::Hit(float damage, bool crit) {
  StateDrivenBoss::Hit(damage, crit);
  // At 1700 of 2500 health this is 68, below 90 and 70, so pieces 0 and 1 break unless they
  // already have. One heavy hit can break several, and the killing hit breaks what is left.
  const float percent = currentHp / maxHp * 100;
  // Bounded by both lists: a model beyond the sixth has no threshold and stays on.
  for (std::size_t piece = 0; piece < std::min(armorBreak.size(), kArmorBreaksBelow.size()); ++piece) {
    if (percent < kArmorBreaksBelow[piece] && !armorBreak[piece]) BreakArmor(piece);
  }
}

void ArcherZombieBoss::BreakArmor(std::size_t piece) {
  armorBreak[piece] = true;
  Model& model = *ArmorDrop.at(piece);
  // Cut loose first, so that the piece no longer moves with the boss.
  model.Owner().SetParent(nullptr);
  const Ref<Body> body = model.Owner().Get<Body>();
  body->SetEnabled(true);
  body->AddForce(kUp * kArmorLift);
  if (piece == 0) body->gravity = true;
  Dissolve(this, model, kDissolveSeconds);
}

}  // namespace combat
