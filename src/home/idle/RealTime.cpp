/*
 * Measures the time away against a saved date and turns frame time into periodic ticks.
 * MeasureTimeAway leaves the date as it is, so without a MarkTimeCounted the same stretch would be
 * measured again.
 */
#include "home/idle/RealTime.h"

#include "core/MainData.h"
#include "services/ads/AdsCD.h"
#include "services/clock/WorldTimeAPI.h"

namespace home {

void MarkTimeCounted() { Activity().date = WorldTimeAPI::ParseString(WorldTimeAPI::Instance->Currentdatetime()); }

bool MeasureTimeAway() {
  const std::optional<double> seconds = WorldTimeAPI::Instance->Currentdatetime().SecondsSince(Activity().date);
  if (!seconds) {
    Log::Error("Failed to parse dates");
    return false;
  }
  AdsCD::instance->idleTime = *seconds;
  return true;
}

bool IsTickDue(float& time, float period) {
  if (time <= 0) return false;
  time -= Time::RealDelta();
  if (time > 0) return false;
  // With a period of 1 and `time` at -2.25, fmod gives -0.25 and `time` becomes 0.75.
  time = period + std::fmod(time, period);  // keeps the overshoot, or hours of ticks would run minutes late
  return true;
}

}  // namespace home
