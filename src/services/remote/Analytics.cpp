/*
 * Turns parameter values into text and passes events on to the FirebaseManager instance, if there
 * is one. Numbers are marked as such, so that FirebaseManager::SendEvent sends their text as it is
 * instead of cleaning it.
 */
#include "services/remote/Analytics.h"

#include "services/remote/FirebaseManager.h"

namespace services {

using Velmora::FirebaseManager;

EventValue::EventValue(int value) : text(std::to_string(value)), isNumber(true) {}
EventValue::EventValue(float value) : text(FormatShortest(value)), isNumber(true) {}
EventValue::EventValue(double value) : text(fmt::format("{}", value)), isNumber(true) {}

void Analytics::Send(const std::string& eventName) {
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogEventWithOneParam(eventName);
}

void Analytics::Send(const std::string& eventName, const EventParameters& parameters) {
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogEventWithParameter(eventName, parameters);
}

}  // namespace services
