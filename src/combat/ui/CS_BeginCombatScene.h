#pragma once

#include "combat/ui/BasePopUp.h"
#include "engine/ui/CanvasGroup.h"

// A title that fades in and then out by itself.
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
