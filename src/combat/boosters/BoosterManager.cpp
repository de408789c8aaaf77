/*
 * Init copies the hunter's attack, speed and maximum health as bases, and OnFrame then sets attack
 * and speed from these bases, not from the current values, so the bonuses don't pile up from frame
 * to frame. PlayerCombat calls Init as the last step of its first frame, when those stats are in
 * place.
 */
#include "combat/boosters/BoosterManager.h"

#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"

namespace combat {

namespace {

constexpr float kLastingAttackBonus = 0.5f;
constexpr float kLastingSpeedBonus = 0.1f;
constexpr float kSpeedBoost = 0.5f;

}  // namespace

void BoosterManager::Describe(Schema<BoosterManager>& schema) {
  FIELDS(schema, player, isPlayerOutSafeZone, baseAttack, baseSpeed, baseHp, percentBonusAttack, percentBonusSpeed,
         maxBoosterSpeed, currentBoosterSpeedTime);
}

void BoosterManager::Init() {
  player = &Hunter();
  isPlayerOutSafeZone = true;
  baseAttack = player->GetAttack();
  baseSpeed = player->GetSpeed();
  baseHp = player->GetMaxHP();
  for (Object* sign : {player->BoosterAura, Hud().Power01, Hud().Power02, Hud().Power02_Infinity}) {
    sign->SetActive(true);
  }
}

void BoosterManager::OnFrame() {
  if (!isPlayerOutSafeZone) return;
  percentBonusAttack = kLastingAttackBonus;
  percentBonusSpeed = kLastingSpeedBonus;
  // The last step may take the timer a little below 0, which counts as run out.
  if (currentBoosterSpeedTime > 0 && currentBoosterSpeedTime <= maxBoosterSpeed) {
    currentBoosterSpeedTime -= Time::Delta();
    percentBonusSpeed += kSpeedBoost;
  }
  player->SetAttack(baseAttack * (1 + percentBonusAttack));
  // A base speed of 10 becomes 11, or 10 * (1 + 0.1 + 0.5) = 16 during a boost.
  player->SetSpeed(baseSpeed * (1 + percentBonusSpeed));
  Observer::Instance->Notify(EventName::PlayerEffectUpdate);
}

void BoosterManager::GetBoosterHP(float percent) { player->SetCurrentHP(player->GetCurrentHP() + baseHp * percent); }

void BoosterManager::GetLightTimeBooster(float lightime) { Stage().BonusLightDuration(lightime); }

}  // namespace combat
