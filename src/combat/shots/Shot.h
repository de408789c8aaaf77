#pragma once

#include "core/Prelude.h"

namespace combat {

class Boss;

// Something from the pool that flies along its own forward axis, for ten seconds at most.
class Shot : public Component {
 public:
  static constexpr float kLifeSeconds = 10;

  static void Describe(Schema<Shot>& schema) { FIELDS(schema, speed, damage, time); }
  void OnFrame() override;

  float speed = 0;  // units a second
  float damage = 0;
  float time = 0;  // seconds since the launch

  // Set after the launch when a boss fired it.
  void FiredBy(Boss* boss);

 protected:
  void Launch(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage);

  // Unless the boss who fired it is dead: his death has won the fight.
  void HurtPlayer() const;

 private:
  Ref<Boss> firedBy;
  bool byBoss = false;  // a shot whose boss is gone was still his
};

}  // namespace combat
