#pragma once

#include "combat/shots/Shot.h"
#include "engine/render/Trail.h"

namespace combat {

// An enemy's shot. It passes through the player, hurting him, and ends at scenery.
class Bullet_Enemy : public Shot {
 public:
  void OnContactEnter(Collider& other) override;

  virtual void Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage);
};

// One that ends on the player, and shrinks away in scenery.
class Bullet_Enemy_Normal : public Bullet_Enemy {
 public:
  static void Describe(Schema<Bullet_Enemy_Normal>& schema) { FIELDS(schema, trail); }
  void OnCreate() override { baseScale = Owner().LocalScale(); }
  void OnEnable() override;
  void OnContactEnter(Collider& other) override;

  void Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) override;

  Ref<Trail> trail;  // optional

 private:
  Vec3 baseScale{1};
  Tween currentTween;
};

// What an enemy fires.
struct Volley {
  std::string_view templatePath;
  Vec3 origin;
  Vec3 direction;
  float speed;
  float damage;
  Boss* firedBy = nullptr;

  // One shot, turned by that angle about the vertical.
  Bullet_Enemy& Fire(float degrees = 0) const;

  // One straight on, and pairs to either side, `degreesApart`, until there are at least `count`.
  void FireFan(float count, float degreesApart) const;
};

}  // namespace combat
