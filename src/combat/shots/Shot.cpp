#include "combat/shots/Shot.h"

void Shot::Launch(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) {
  speed = shotSpeed;
  damage = shotDamage;
  time = 0;
  Owner().SetActive(false);  // a new copy is active already, and would sweep here from where it was made
  Owner().SetPosition(position);
  Owner().LookAt(position + Normalized(direction));
  Owner().SetActive(true);
}

void Shot::OnFrame() {
  time += Time::Delta();
  Owner().SetPosition(Position() + Owner().Forward() * (speed * Time::Delta()));
  if (time >= kLifeSeconds) Owner().SetActive(false);
}
