/*
 * Turns attribution events and ad revenue into JSON records for a single outbox. Both public
 * methods build their text and end in Send, which passes the sender along and logs a delivery that
 * failed.
 */
#include "services/ads/AttributionTransport.h"

#include "services/DataFiles.h"
#include "services/Json.h"

namespace services {

AttributionTransport::AttributionTransport(std::string url) : outbox_(std::move(url), DataFiles::kAttribution) {}

void AttributionTransport::SendEvent(Component* sender, const std::string& token) const {
  Send(sender, ToJsonText({{"type", "event"}, {"token", token}}));
}

void AttributionTransport::SendRevenue(Component* sender, const std::string& source,
                                       const AdImpression& impression) const {
  // The test is for presence, not amount: a revenue of 0 is still sent, while an impression that
  // leaves the field out, as VideoCard's do, stops here.
  if (!impression.revenue) return;
  Send(sender, ToJsonText({{"type", "ad_revenue"},
                           {"source", source},
                           {"revenue", *impression.revenue},
                           {"currency", "USD"},
                           {"network", impression.network},
                           {"unit", impression.unit},
                           {"placement", impression.placement}}));
}

void AttributionTransport::Send(Component* sender, std::string json) const {
  outbox_.Send(sender, "application/json", std::move(json), [](const std::string& error) {
    if (!error.empty()) Log::Warning("An attribution record was not delivered: {}", error);
  });
}

}  // namespace services
