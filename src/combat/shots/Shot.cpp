#include "combat/shots/Shot.h"

#include "engine/physics/Collider.h"

void Shot::Launch(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) {
  speed = shotSpeed;
  damage = shotDamage;
  time = 0;
  Owner().SetPosition(position);
  Owner().LookAt(position + Normalized(direction));
  Owner().SetActive(true);
  if (auto* collider = Owner().Get<Collider>()) collider->SweepFromHere();
}

void Shot::OnFrame() {
  time += Time::Delta();
  Owner().SetPosition(Position() + Owner().Forward() * (speed * Time::Delta()));
  if (time >= kLifeSeconds) Owner().SetActive(false);
}
