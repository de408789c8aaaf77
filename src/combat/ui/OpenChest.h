#pragma once

#include "combat/ui/HealthBar.h"

namespace combat {

// The bar over the hunter's head while he opens a chest or a door.
class OpenChest : public Component {
 public:
  static void Describe(Schema<OpenChest>& schema) { FIELDS(schema, ChestPosUI, openChest); }
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    if (ChestPosUI) Owner().SetPosition(HealthBar::PlaceOver(*ChestPosUI));
  }

  void SetSliderOpenChest(float value) { openChest->SetValue(value); }

  Ref<Object> ChestPosUI;  // optional
  Ref<Slider> openChest;
};

}  // namespace combat
