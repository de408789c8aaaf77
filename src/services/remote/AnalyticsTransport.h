#pragma once

#include "services/Outbox.h"
#include "services/remote/Analytics.h"

namespace services {

// Carries events out of the game, each as {"name": ..., "parameters": {...}}.
class AnalyticsTransport : public System {
 public:
  using Observer = std::function<void(const AnalyticsEvent&)>;

  // The observer, if any, sees each event as it is sent.
  AnalyticsTransport(std::string url, Observer observer);

  // A failure is logged on the sender's behalf.
  void Send(Component* sender, const AnalyticsEvent& event) const;

 private:
  Outbox outbox_;
  Observer observer_;
};

}  // namespace services
