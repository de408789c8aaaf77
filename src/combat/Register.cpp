#include "combat/Register.h"

void RegisterCombat() {}
