#pragma once

#include "combat/ui/BasePopUp.h"
#include "engine/ui/CanvasGroup.h"

namespace combat {

// The title that says how a stage has ended. The three differ only in their art.
class EndTitle : public BasePopUp {
 public:
  static void Describe(Schema<EndTitle>& schema) { FIELDS(schema, BG, TitleZone, titleImage, BGTitle); }

  void Open() override;

  Ref<CanvasGroup> BG;
  Ref<Object> TitleZone;
  Ref<CanvasGroup> titleImage, BGTitle;
};

class CS_PopupDeath : public EndTitle {};
class CS_PopupOutOfLight : public EndTitle {};
class CS_PopupWin : public EndTitle {};

}  // namespace combat
