#include "enemies/Register.h"

#include "enemies/Enemy.h"

void RegisterEnemies() {
  Register<EnemyStat>();
  Register<Target>();
  Register<Enemy, Target>();
  RegisterOrdinaryEnemies();
  RegisterBosses();
}
