#pragma once

#include "combat/ui/BasePopUp.h"
#include "engine/ui/CanvasGroup.h"

namespace combat {

// The stage's name, which fades in and then out by itself.
class CS_BeginCombatScene : public BasePopUp {
 public:
  static void Describe(Schema<CS_BeginCombatScene>& schema);

  void OnCreate() override;
  void Open() override;
  void Close() override;

  Ref<Object> TitleZone;  // carries the Text
  Ref<CanvasGroup> titleImage;

 private:
  void LoadMapDone();

  RoutineHandle fadeout;
};

}  // namespace combat
