/*
 * Adds a sound, a critical flag and an impact effect to the flight that Shot provides.
 */
#pragma once

#include "combat/shots/Shot.h"

namespace combat {

enum class ProjectileType { Crossbow, Pistol, Rifle };

// The hunter's shot.
class Bullet : public Shot {
 public:
  static void Describe(Schema<Bullet>& schema) { FIELDS(schema, projectileType, crit); }
  void OnContactEnter(Collider& other) override;

  void Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage, bool isCrit);

  ProjectileType projectileType = ProjectileType::Crossbow;  // picks the sound
  // Set anew by Init at each launch, since a pooled shot keeps its last value.
  bool crit = false;

 private:
  void ShowImpact(const Collider& struck) const;
};

}  // namespace combat
