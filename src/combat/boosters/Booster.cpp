/*
 * On the hunter's touch a booster applies its effect through BoosterManager, switches its object
 * off so that it can't help twice, and reports its event prefix with the stage's IdMap.
 */
#include "combat/boosters/Booster.h"

#include "combat/boosters/BoosterManager.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "home/player/Player.h"
#include "services/remote/Analytics.h"

namespace combat {

void Booster::OnContactEnter(Collider& other) {
  if (!Player::Is(other)) return;
  Apply();
  Owner().SetActive(false);
  Analytics::Send(fmt::format("{}{}", EventPrefix(), Stage().IdMap));
}

// percentBonus counts in percent: 20 is passed on as 0.2.
void HealthBooster::Apply() { BoosterManager::Instance->GetBoosterHP(percentBonus / 100); }
void LightTimeBooster::Apply() { BoosterManager::GetLightTimeBooster(lightTimeBonus); }
void SpeedBooster::Apply() { BoosterManager::Instance->GetSpeedBonus(); }

}  // namespace combat
