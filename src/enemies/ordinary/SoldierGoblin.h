#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

enum class SoldierGoblinWeapon { Mace, Axe };

// Marches up and strikes with the weapon that its template gives it.
class SoldierGoblin : public TintedEnemy {
 public:
  static void Describe(Schema<SoldierGoblin>& schema) { FIELDS(schema, weapon, lstWeapon); }

  void OnFirstFrame() override {
    TintedEnemy::OnFirstFrame();
    for (std::size_t i = 0; i < lstWeapon.size(); ++i) lstWeapon[i]->SetActive(i == static_cast<std::size_t>(weapon));
  }

  SoldierGoblinWeapon weapon = SoldierGoblinWeapon::Mace;
  std::vector<Ref<Object>> lstWeapon;  // in the order of SoldierGoblinWeapon
};

}  // namespace combat
