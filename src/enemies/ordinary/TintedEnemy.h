#pragma once

#include "enemies/Enemy.h"
#include "engine/render/Model.h"

namespace combat {

// An enemy that flashes red when it is hit and dissolves when it dies: every kind but the skeleton.
class TintedEnemy : public Enemy {
 public:
  static void Describe(Schema<TintedEnemy>& schema) { FIELDS(schema, meshRenderer); }

  void HitEffect() override;
  void EndHitEffect() override;
  void DeadEffect() override;

  std::vector<Ref<Model>> meshRenderer;

 protected:
  // How long it takes to fade as it dissolves; nothing for a kind that only dissolves.
  virtual std::optional<float> DeathFadeSeconds() const { return 0.5f; }

  // Undoes a flash or a death.
  void RestoreLook();

 private:
  void Tint(const Color& color, float seconds, float delay = 0);

  std::vector<Tween> hitEffect;
};

}  // namespace combat
