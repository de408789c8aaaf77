#pragma once

#include "combat/ui/BasePopUp.h"
#include "engine/ui/CanvasGroup.h"

// The stage's name, which fades in and then out by itself. A clip in the stage's template opens it.
class CS_BeginCombatScene : public BasePopUp {
 public:
  static void Describe(Schema<CS_BeginCombatScene>& schema);

  void Open() override;
  void Close() override;

  Ref<Object> TitleZone;
  Ref<CanvasGroup> titleImage;

 private:
  RoutineHandle fadeout;
};
