#pragma once

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/archer_zombie/ArcherZombieStates.h"

namespace combat {

// The forest's boss. A short walk, fans of arrows, a long walk, a rain of arrows, and round again; his armour falls off
// as he weakens.
class ArcherZombieBoss : public StateDrivenBoss {
 public:
  static void Describe(Schema<ArcherZombieBoss>& schema);
  void OnCreate() override;

  void Hit(float damage, bool crit) override;

  void PrepareAttack1() { arrowAttack1->SetActive(true); }
  void PrepareAttack2() { arrowAttack2->SetActive(true); }
  void PutArrowsAway();

  // Clip events.
  void PrepareCharging1() { chargingVFX->SetActive(true); }
  void PrepareCharging2() { chargingVFX->SetActive(true); }
  void EndChargingAttack1() { Archer_Zombie_Attack1.EndChargingAttack(); }
  void EndChargingAttack2() { Archer_Zombie_Attack2.EndChargingAttack(); }
  void Attack1();
  void Attack2();
  void EndSessionAttack1() { ChangeState(Archer_Zombie_LongMove); }
  void EndSessionAttack2() { ChangeState(Archer_Zombie_ShortMove); }

  Ref<Object> firePoint;  // its forward axis aims the sky shot
  Ref<Object> arrowAttack1, arrowAttack2, chargingVFX;
  float numberProjectile = 0;         // arrows in a fan
  float angleProjectile = 0;          // degrees between them
  float speedProjectile = 0;          // units a second
  float numberFire = 0;               // fans in a volley
  float numberFire2 = 0;              // sky shots in a volley
  std::vector<Ref<Model>> ArmorDrop;  // each beside a Body that is switched off
  std::vector<bool> armorBreak;

  Archer_Zombie_Boss_ShortMove Archer_Zombie_ShortMove{*this};
  Archer_Zombie_Boss_Idle Archer_Zombie_Idle{*this};
  Archer_Zombie_Boss_Attack1 Archer_Zombie_Attack1{*this};
  Archer_Zombie_Boss_LongMove Archer_Zombie_LongMove{*this};
  Archer_Zombie_Boss_Attack2 Archer_Zombie_Attack2{*this};
  Archer_Zombie_Boss_Death Archer_Zombie_Death{*this};

 private:
  void FightPlayer() override { ChangeState(Archer_Zombie_ShortMove); }
  void TakeStats(const EnemyStat& stat) override;
  StatePattern& DeathState() override { return Archer_Zombie_Death; }

  void BreakArmor(std::size_t piece);
};

}  // namespace combat
