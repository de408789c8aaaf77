#pragma once

#include "core/Prelude.h"

// Where a careful player would push the stick in an arena. He goes only by what the screen shows: red marks on the
// ground, shots in flight and the boss, near which he tries to stay so as to shoot.
Vec2 DodgingStick();

// The red marks that are showing.
int CountDangerMarks();
