#pragma once

#include "services/Outbox.h"
#include "services/ads/AdProvider.h"

namespace services {

// Carries attribution events and ad revenue out of the game, as JSON. A failure is logged on the sender's behalf.
class AttributionTransport : public System {
 public:
  explicit AttributionTransport(std::string url);

  void SendEvent(Component* sender, const std::string& token) const;

  // Nothing is sent for an impression without a revenue.
  void SendRevenue(Component* sender, const std::string& source, const AdImpression& impression) const;

 private:
  void Send(Component* sender, std::string json) const;

  Outbox outbox_;
};

}  // namespace services
