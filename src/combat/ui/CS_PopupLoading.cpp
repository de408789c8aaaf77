/*
 * Fades the cover out over two seconds once the map is loaded, then closes it and announces
 * LoadingCombatDone, on which the gameplay panel starts its animation.
 */
#include "combat/ui/CS_PopupLoading.h"

#include "core/Observer.h"

namespace combat {

namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

void CS_PopupLoading::OnCreate() {
  Observer::Instance->AddObserver(EventName::LoadMapDone, this, &CS_PopupLoading::LoadMapDone);
}

void CS_PopupLoading::LoadMapDone() {
  tween::Member(this, loading, &CanvasGroup::alpha, 0, kFadeSeconds).With(Ease::OutQuad).Then([this] {
    Close();
    Observer::Instance->Notify(EventName::LoadingCombatDone);
  });
}

}  // namespace combat
