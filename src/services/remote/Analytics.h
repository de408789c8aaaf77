#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace services {

// The value of an event's parameter: a text or a number.
struct EventValue {
  EventValue(std::string value) : text(std::move(value)) {}
  EventValue(const char* value) : text(value) {}
  EventValue(int value);
  EventValue(float value);
  EventValue(double value);

  std::string text;
  bool isNumber = false;
};

using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// An event as it leaves the game.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

// The short way to send an event through Velmora::FirebaseManager. Without a manager nothing happens.
//
//   Analytics::Send("Tutorial_Step1_Start");
//   Analytics::Send("Upgrade_Stat", {{"name", statName}, {"level", level}});
struct Analytics {
  static void Send(const std::string& eventName);
  static void Send(const std::string& eventName, const EventParameters& parameters);
};

}  // namespace services
