#pragma once

#include "core/Prelude.h"
#include "engine/render/Picture.h"

namespace home {

struct Weapon {
  std::string id;
  std::string name;
  Asset<Picture> weaponIcon;
  int range = 0;
  float firerate = 1;     // shots a second
  float bulletSpeed = 1;  // tens of units a second
  float critChance = 0;   // 0..1
  int pellet = 1;
  int damage = 0;  // at level 0
  int damagePerUpgrade = 0;
  int unlockPrice = 0;
  std::vector<int> upgradeprice;  // by present level; maxUpgrade + 1 entries
  int maxUpgrade = 0;

  static void Describe(Schema<Weapon>& schema) {
    FIELDS(schema, id, name, weaponIcon, range, firerate, bulletSpeed, critChance, pellet, damage, damagePerUpgrade,
           unlockPrice, upgradeprice, maxUpgrade);
  }

  void Finish(const Value& source) const {
    if (std::ssize(upgradeprice) <= maxUpgrade) source.Fail("upgradeprice needs maxUpgrade + 1 entries");
  }

  int DamageAt(int level) const { return damage + damagePerUpgrade * std::clamp(level, 0, maxUpgrade); }
  float DamagePerSecondAt(int level) const { return firerate * static_cast<float>(DamageAt(level)); }
};

// The weapon catalogue; a weapon's id is its index.
class WeaponList : public Component {
 public:
  static void Describe(Schema<WeaponList>& schema) { FIELDS(schema, weapon); }

  std::vector<Weapon> weapon;
};

}  // namespace home
