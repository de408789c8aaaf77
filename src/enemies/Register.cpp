/*
 * Registers base classes ahead of the classes that name them, as Target before Enemy.
 */
#include "enemies/Register.h"

#include "enemies/Enemy.h"

namespace combat {

void RegisterEnemies() {
  Register<EnemyStat>();
  Register<Target>();
  Register<Enemy, Target>();
  RegisterOrdinaryEnemies();
  RegisterBosses();
}

}  // namespace combat
