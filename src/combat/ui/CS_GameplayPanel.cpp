/*
 * Drives the stage's display from two sides: public calls set the light, the progress and the
 * icons, while bus events switch whole groups of widgets. The first frame hides the progress bar
 * and both currency counters, then subscribes the handlers. Leaving the safe zone shows the
 * progress, and entering the boss zone swaps it and the light timer for the boss's name and health
 * bar. The currency handlers take no amount and read the running tallies from the wallet instead.
 */
#include "combat/ui/CS_GameplayPanel.h"

#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/ResourcesManager.h"
#include "enemies/bosses/Boss.h"
#include "home/stats/StatManager.h"
#include "home/wallet/CurrencyManager.h"

namespace combat {

namespace {

constexpr int kFlickerFromSecond = 5;
constexpr float kTallySeconds = 0.1f;
constexpr float kChestIconScale = 1.5f;

}  // namespace

void CS_GameplayPanel::Describe(Schema<CS_GameplayPanel>& schema) {
  FIELDS(schema, txtLightDuration, txtBossName, bossNameZone, txtFPS, healthBarBoss, gameplayProgress, lightDuration,
         sldGamePlay, sldLightProgress, btnSetting, bossIcon, Essences, Runes, anim, Power01, Power02, Power02_Infinity,
         currentTime);
}

void CS_GameplayPanel::OnFirstFrame() {
  if (Stage().marketingMap) {
    txtFPS->Owner().SetActive(false);
    lightDuration->SetActive(false);
  }
  Essences->Owner().SetActive(false);
  Runes->Owner().SetActive(false);
  gameplayProgress->SetActive(false);

  Observer& bus = *Observer::Instance;
  bus.AddObserver(EventName::PlayerGoIntoBossZone, this, &CS_GameplayPanel::PlayerGoIntoBossZone);
  bus.AddObserver(EventName::PlayerOutSafeZone, this, &CS_GameplayPanel::PlayerOutSafeZone);
  bus.AddObserver(EventName::GetEssences, this, &CS_GameplayPanel::GetEssences);
  bus.AddObserver(EventName::GetRunes, this, &CS_GameplayPanel::GetRunes);
  bus.AddObserver(EventName::LoadingCombatDone, this, &CS_GameplayPanel::LoadingCombatDone);
  btnSetting->onClick.Add(this, OpenSetting);
}

void CS_GameplayPanel::OnFrame() {
  txtFPS->text = fmt::format("{} FPS", TruncateToInt(1 / (Time::RealDelta() - Time::kSlack)));
}

void CS_GameplayPanel::OpenSetting() { Screens().ShowPopupSetting(); }

std::string CS_GameplayPanel::FormatLight(float seconds) {
  // Whole seconds, then 1250 % 100 for the rest: 12.5 gives "12:50". Minutes are not split off, so
  // 75 seconds reads "75:00".
  if (seconds <= 0) return "00:00";
  return fmt::format("{:02}:{:02}", TruncateToInt(seconds), TruncateToInt(seconds * 100) % 100);
}

void CS_GameplayPanel::SetLightDuration(float time, float maxtime) {
  // Until the tutorial is over, and while exploring, only the text changes: the bar and
  // currentTime stay as they were.
  if (!Activity().isFinishTutorialGamePlay || StatManager::IsExploring()) {
    txtLightDuration->text = "∞";
    return;
  }
  sldLightProgress->SetValue(maxtime > 0 ? time / maxtime : 0);
  txtLightDuration->text = FormatLight(time);
  const int second = TruncateToInt(time);
  // The exchange stands first, so currentTime is updated on each call that gets here and the
  // trigger fires once per whole second: going from 6.0 to 5.9 sets it, 5.8 after that does not.
  if (std::exchange(currentTime, second) != second && second >= 0 && second <= kFlickerFromSecond) {
    anim->SetTrigger("Trigger");
  }
}

void CS_GameplayPanel::SetIconBoss(int IdMap) {
  bossIcon->sprite = ResourcesManager::Instance->Load<Picture>(fmt::format("Sprites/Boss_Icon/{}", IdMap));
  // With no picture for the map, the image is switched off.
  bossIcon->SetEnabled(bossIcon->sprite != nullptr);
}

Object* CS_GameplayPanel::SpawnIconChest(float posPercentInMap) {
  Object& icon = ObjectPooling::Take("Prefabs/UI/iconChest");
  icon.SetParent(&sldGamePlay->Owner(), /*keepLocalPlace=*/true);
  icon.SetLocalScale(kChestIconScale);
  icon.MakeFirstSibling();
  const Ref<Rect> rect = icon.Get<Rect>();
  // The anchors span the slider's width at one height, so 0.25 lies a quarter along it; the zero
  // offset below keeps the icon on that line.
  rect->SetAnchors({0, posPercentInMap}, {1, posPercentInMap});
  rect->SetAnchoredPosition(Vec2(0));
  return &icon;
}

void CS_GameplayPanel::PlayerGoIntoBossZone() {
  // Needs currentMap and its boss to be set by the time the event arrives.
  txtBossName->text = Stage().currentMap->boss->Owner().name;
  bossNameZone->SetActive(true);
  healthBarBoss->Owner().SetActive(true);
  gameplayProgress->SetActive(false);
  lightDuration->SetActive(false);
}

void CS_GameplayPanel::PlayerOutSafeZone() { gameplayProgress->SetActive(!Stage().marketingMap); }

void CS_GameplayPanel::GetEssences() {
  if (Activity().isFinishTutorialGamePlay) ShowTally(*Essences, &CurrencyManager::essencesPerSection);
}

void CS_GameplayPanel::GetRunes() { ShowTally(*Runes, &CurrencyManager::runesPerSection); }

void CS_GameplayPanel::ShowTally(CurrencyItemUI& counter, float CurrencyManager::*tally) {
  if (!CurrencyManager::instance) return;  // the tutorial stage comes before the wallet
  counter.Owner().SetActive(true);
  // The tally is read when the delay ends, so whatever reaches the wallet within that tenth of a
  // second is counted too.
  Stage().DelayFunction(&counter, kTallySeconds,
                        [&counter, tally] { counter.SetText((*CurrencyManager::instance).*tally); });
}

}  // namespace combat
