#pragma once

#include "combat/ui/BasePopUp.h"
#include "engine/ui/CanvasGroup.h"

namespace combat {

// Covers the stage until its map is there.
class CS_PopupLoading : public BasePopUp {
 public:
  static void Describe(Schema<CS_PopupLoading>& schema) { FIELDS(schema, loading); }
  void OnCreate() override;

  Ref<CanvasGroup> loading;

 private:
  void LoadMapDone();
};

}  // namespace combat
