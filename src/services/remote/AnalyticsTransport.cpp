/*
 * Shows each event to the observer, if there is one, and then hands it to the outbox as JSON.
 */
#include "services/remote/AnalyticsTransport.h"

#include "services/DataFiles.h"
#include "services/Json.h"

namespace services {

AnalyticsTransport::AnalyticsTransport(std::string url, Observer observer)
    : outbox_(std::move(url), DataFiles::kAnalytics), observer_(std::move(observer)) {}

void AnalyticsTransport::Send(Component* sender, const AnalyticsEvent& event) const {
  if (observer_) observer_(event);
  auto parameters = nlohmann::ordered_json::object();
  // If a key occurs twice, the later value replaces the earlier one.
  for (const auto& [key, value] : event.parameters) parameters[key] = value;
  // The callback holds its own copy of the name, so it does not depend on the event still existing
  // when the outcome is known.
  outbox_.Send(sender, "application/json", ToJsonText({{"name", event.name}, {"parameters", parameters}}),
               [name = event.name](const std::string& error) {
                 if (!error.empty()) Log::Warning("The event {} was not delivered: {}", name, error);
               });
}

}  // namespace services
