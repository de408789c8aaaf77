/*
 * Fades the stage's title in and out again once the map is loaded. LoadMapDone fills in the text
 * and opens the popup after a short wait, and Open books its own Close.
 */
#include "combat/ui/CS_BeginCombatScene.h"

#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"
#include "engine/ui/Text.h"

namespace combat {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kWaitSeconds = 0.7f;  // for the loading screen to thin out

}  // namespace

void CS_BeginCombatScene::Describe(Schema<CS_BeginCombatScene>& schema) { FIELDS(schema, TitleZone, titleImage); }

void CS_BeginCombatScene::OnCreate() {
  Observer::Instance->AddObserver(EventName::LoadMapDone, this, &CS_BeginCombatScene::LoadMapDone);
}

void CS_BeginCombatScene::LoadMapDone() {
  Ref(TitleZone->Get<Text>())->text = Stage().currentMap->title;
  After(kWaitSeconds, [this] { Open(); });
}

void CS_BeginCombatScene::Open() {
  BasePopUp::Open();
  tween::Member(this, titleImage, &CanvasGroup::alpha, 1, kFadeSeconds);
  // Waits as long as the fade in takes, so the fade out starts just as the title is fully shown.
  fadeout = After(kFadeSeconds, [this] { Close(); });
}

void CS_BeginCombatScene::Close() {
  // Keeps the timer from closing a second time if something else closes the popup early.
  fadeout.Stop();
  // The object is switched off only when the fade has ended; doing it first would cut the title
  // off.
  tween::Member(this, titleImage, &CanvasGroup::alpha, 0, kFadeSeconds).Then([this] { BasePopUp::Close(); });
}

}  // namespace combat
