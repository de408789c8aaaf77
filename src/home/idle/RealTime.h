#pragma once

#include "core/Prelude.h"

namespace home {

// What the things that count real time share. The saved date is the moment up to which that time has been counted.

// Moves the saved date to now, in memory.
void MarkTimeCounted();

// On resuming: puts the seconds since the saved date into AdsCD::idleTime. False, with an error, if it is unreadable.
bool MeasureTimeAway();

// Takes this frame's real time off `time`. When that has run out, winds it up by `period` and returns true.
// A `time` that is not above 0 to begin with stands still.
bool IsTickDue(float& time, float period);

}  // namespace home
