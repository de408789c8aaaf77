#pragma once

#include "combat/player/WeaponCombat.h"
#include "combat/ui/HealthBar.h"
#include "combat/ui/OpenChest.h"
#include "engine/animation/Rig.h"
#include "engine/render/Line.h"
#include "home/player/Player.h"

namespace combat {

// The hunter in a stage. The stick walks him; he picks the nearest enemy in sight and fires by himself, each shot
// leaving at an event of his clips.
class PlayerCombat : public Player {
 public:
  static void Describe(Schema<PlayerCombat>& schema);
  void OnFirstFrame() override;
  void OnFixedStep() override { Detect(Position(), attackRange, Enemy); }
  void OnFrame() override;

  void InitializePlayerStat() override;
  void Detect(const Vec3& position, float radius, LayerMask layers) override;
  void Move() override;
  void Hit(float damage) override;
  void Dead() override;
  void BackToHome();

  float GetAttack() const { return attack; }
  void SetAttack(float value) { attack = value; }
  float GetSpeed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float GetMaxHP() const { return maxHp; }
  void SetMaxHP(float value) { maxHp = value; }
  float GetCurrentHP() const { return currentHp; }
  void SetCurrentHP(float value);
  void SetRange(float range);

  // Clip events.
  void AttackRightHand() { Fire(weaponRightHand); }
  void AttackLeftHand() { Fire(weaponLeftHand); }
  void CheckAttackAnim();
  void EndDeathAnim() {}
  void SoundStepFX();

  LayerMask Enemy;
  Ref<Object> rangeObject;
  Ref<Line> lineCircle;
  Ref<Object> transWeaponRightHand, transWeaponLeftHand;
  Ref<WeaponCombat> weaponRightHand, weaponLeftHand;
  Ref<Object> aimpoint;
  Ref<Rig> RigAim, RigAimLongGun;
  std::vector<Ref<WeaponCombat>> WeaponCombatList;
  Ref<::HealthBar> HealthBar;
  Ref<Object> HealthBarPos;
  Ref<OpenChest> ChestBar;
  Ref<Object> ChestPos;
  Ref<Object> BoosterAura;
  float timeBetween2Hit = 0;  // seconds for which a hit makes him safe
  float currentTimeBetween2Hit = 0;
  float currentTimeAttack = 0;  // seconds since the last shot
  float maxHp = 0;
  float bulletSpeed = 0;
  float critchance = 0;
  bool isRightHand = true;  // which of two pistols fires next

 private:
  void Subscribe();
  void TakeUpWeapon();
  void ShowWeaponModels(std::string_view weaponId);  // by its id in the weapon list

  bool KeepsTarget() const;
  Object* ChooseTarget() const;
  void Face();
  void ReportProgress() const;
  void AimAndAttack();
  void StartAttackAnimation();
  void Fire(const WeaponCombat* weapon);

  void Fall();
  void EndInDefeat();
  Routine DieInTutorial();
  void DropGun();

  void ReturnBase(bool chosen);
  void LoadMapDone();
  void ShowOpening(float progress);
  void HideOpening() { ChestBar->Owner().SetActive(false); }
};

// The player of the combat scene.
inline PlayerCombat& Hunter() { return *Ref(dynamic_cast<PlayerCombat*>(Player::instance.Get())); }

}  // namespace combat
