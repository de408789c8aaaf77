#include "enemies/Register.h"

void RegisterEnemies() {}
