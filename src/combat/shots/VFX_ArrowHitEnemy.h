#pragma once

#include "core/Prelude.h"

namespace combat {

// Gives a pooled effect back some time after it was activated.
class VFX_ArrowHitEnemy : public Component {
 public:
  static void Describe(Schema<VFX_ArrowHitEnemy>& schema) { FIELDS(schema, timer, deathtimer); }
  void OnEnable() override { timer = 0; }
  void OnFrame() override {
    timer += Time::Delta();
    if (timer >= deathtimer) Owner().SetActive(false);
  }

  float timer = 0;
  float deathtimer = 10;  // seconds
};

}  // namespace combat
