#include "combat/ui/CS_BeginCombatScene.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void CS_BeginCombatScene::Describe(Schema<CS_BeginCombatScene>& schema) {
  FIELDS(schema, TitleZone, titleImage);
  METHODS(schema, Open, Close);
}

void CS_BeginCombatScene::Open() {
  BasePopUp::Open();
  tween::Member(this, titleImage, &CanvasGroup::alpha, 1, kFadeSeconds);
  fadeout = After(kFadeSeconds, [this] { Close(); });
}

void CS_BeginCombatScene::Close() {
  fadeout.Stop();
  tween::Member(this, titleImage, &CanvasGroup::alpha, 0, kFadeSeconds).Then([this] { BasePopUp::Close(); });
}
