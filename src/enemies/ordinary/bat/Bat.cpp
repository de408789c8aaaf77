#include "enemies/ordinary/bat/Bat.h"

namespace combat {

void Bat::Describe(Schema<Bat>& schema) {
  FIELDS(schema, playerMask);
  schema.Readout<&Bat::StateName>("state");
}

void Bat::OnFirstFrame() {
  TintedEnemy::OnFirstFrame();
  agent->stoppingDistance = 0;  // its states end on arrival, which never comes if it halts at a long attack range
  bat_Moving.timeAttackCD = bat_Moving.currentTimeAttack = attackCD;
  ChangeState(bat_Moving);
}

void Bat::Hit(float damage, bool crit) {
  if (!Wound(damage, crit) || !isDead()) return;
  FacePlayer();
  ChangeState(bat_Die);
}

}  // namespace combat
