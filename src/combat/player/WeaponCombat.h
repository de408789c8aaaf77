#pragma once

#include "core/Prelude.h"

namespace combat {

enum class Hand { right, left };
enum class WeaponCombatType { Pistol, LongGun };

// A weapon model in one of the hunter's hands.
class WeaponCombat : public Component {
 public:
  static void Describe(Schema<WeaponCombat>& schema) { FIELDS(schema, hand, type, firePoint, projectileID, weapon); }

  Hand hand = Hand::right;
  WeaponCombatType type = WeaponCombatType::Pistol;
  Ref<Object> firePoint;
  int projectileID = 0;  // of "Prefabs/Bullets/Player_Projectile_"
  std::string weapon;    // the id of the weapon in the weapon list that it is a model of
};

// Marks a weapon model. It has no behaviour: the recoil is in the hunter's own clips.
class WeaponAnim : public Component {};

}  // namespace combat
