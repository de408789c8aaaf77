/*
 * Launches the hunter's shot with the sound of its type, and ends it at scenery or at the first
 * Target it touches, which takes the damage.
 */
#include "combat/shots/Bullet.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/Target.h"
#include "engine/physics/Collider.h"
#include "home/wallet/Tag.h"

namespace combat {

void Bullet::Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage, bool isCrit) {
  Launch(position, direction, shotSpeed, shotDamage);
  crit = isCrit;
  switch (projectileType) {
    case ProjectileType::Crossbow: return PlaySound(SoundTag::Sfx_ShootCrossbow);
    case ProjectileType::Pistol: return PlaySound(SoundTag::Sfx_ShootRevolver);
    case ProjectileType::Rifle: return PlaySound(SoundTag::Sfx_ShootMusket);
  }
}

void Bullet::OnContactEnter(Collider& other) {
  if (other.isTrigger) return;
  // Scenery is tested first, so a thing tagged Env takes no hit; a solid that is neither leaves
  // the shot flying.
  if (other.Owner().tag == Tag::Env) {
    Owner().SetActive(false);
  } else if (auto* target = other.Owner().Get<Target>()) {
    target->Hit(damage, crit);
    Owner().SetActive(false);
    ShowImpact(other);
  }
}

void Bullet::ShowImpact(const Collider& struck) const {
  const Vec3 point = struck.ClosestPoint(Position());
  // The effect is turned to face away from the struck collider's position, through the point of
  // contact.
  ObjectPooling::Show("Prefabs/VFX/Arrow_HitEnemy", point).SetRotation(LookRotation(point - struck.Position()));
}

}  // namespace combat
