/*
 * Builds the waits of routines and tells when one is over.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

bool Wait::IsOver() const {
  // All limits must be met; those that a wait leaves at 0 are met from the start. The condition
  // comes last, so it is not called before the wait's frame.
  return Time::Frame() >= frame && Time::Now() + Time::kSlack >= gameTime &&
         Time::RealNow() + Time::kSlack >= realTime && (!condition || condition());
}

Wait NextFrame() { return {.frame = Time::Frame() + 1}; }

// The frame limit makes even Seconds(0) last into the next frame.
Wait Seconds(float seconds) { return {.gameTime = Time::Now() + seconds, .frame = Time::Frame() + 1}; }

Wait RealSeconds(float seconds) { return {.realTime = Time::RealNow() + seconds, .frame = Time::Frame() + 1}; }

Wait Until(std::function<bool()> condition) { return {.frame = Time::Frame() + 1, .condition = std::move(condition)}; }

void RoutineHandle::Stop() const { Use<RoutineRunner>().Stop(id_); }

}  // namespace engine
