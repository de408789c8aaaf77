#pragma once

#include "core/Prelude.h"
#include "engine/ui/Slider.h"

namespace combat {

// A health bar on the screen, which may follow a point of the world. It goes when the stage ends.
class HealthBar : public Component {
 public:
  static void Describe(Schema<HealthBar>& schema) { FIELDS(schema, HealthBarPos, sldHealthBar); }
  void OnCreate() override;
  void OnEnable() override { Follow(1); }
  void OnFirstFrame() override { Follow(1); }
  void OnFrame() override;

  // Where on the canvas a bar belongs that hangs at that object.
  static Vec3 PlaceOver(const Object& anchor);

  void SetHealth(float currentHP, float maxHP) { sldHealthBar->SetValue(currentHP <= 0 ? 0 : currentHP / maxHP); }

  Ref<Object> HealthBarPos;  // optional
  Ref<Slider> sldHealthBar;

 private:
  void Follow(float share);
  void PlayerEndGame();
};

}  // namespace combat
