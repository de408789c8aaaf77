#pragma once

#include "core/Prelude.h"
#include "engine/scene/Signal.h"
#include "services/clock/DateTime.h"

namespace engine {
struct HttpAnswer;
}

namespace services {

// The game's clock: with a time service, the service's time. Until the service has answered in this process, that is
// the device's local time moved by as much as the service was ahead of it at its last answer, so that a start reckons
// with the clock that the last one wrote its dates from. Without a service, the device's local time.
class WorldTimeAPI : public Component {
 public:
  static inline Ref<WorldTimeAPI> Instance;

  static void Describe(Schema<WorldTimeAPI>& schema);
  void OnCreate() override;

  // Cheap enough for every frame. Reading it is what makes the clock ask the service.
  DateTime Currentdatetime();
  bool IsTimeLoaded() const { return _currentDateTime.has_value(); }
  bool HasService() const { return !API_URL.empty(); }

  // The saved form, "2024-05-01 07:30:05"; DateTime::Parse reads it back.
  static std::string ParseString(DateTime dateTime) { return dateTime.ToString(); }

  // The day that a text begins with, at 00:00.
  static std::optional<DateTime> ParseDateOnly(std::string_view text);

  // The service's form, "2024-05-01T23:59:58.123456+07:00", less its fraction and offset.
  static std::optional<DateTime> ParseDateTime(std::string_view text);

  static std::string FormatTimeMMSS(double second, bool isShowMilisecond = false);
  static std::string FormatTimeHHMMSS(double second);

  // When an answer moves the clock, by `rebasedBy` whole seconds: the dates written in this process from the old
  // reading are that far off. It happens at the first answer ever, when `fromDevice` is set, since every date written
  // until then was the device's own; and when the device's clock or zone has changed since the last answer, when the
  // dates that earlier starts wrote are the service's and stay as they are.
  Signal onRebase;
  double rebasedBy = 0;
  bool fromDevice = false;

 private:
  void FetchIfDue();
  void ReadAnswer(const HttpAnswer& answer);
  DateTime DeviceReading() const;
  void RememberLead();

  std::string API_URL;                       // empty when there is no time service
  std::optional<DateTime> _currentDateTime;  // what the service said
  double serviceLead_ = 0;                   // seconds that the service was ahead of the device at its last answer
  bool hadLead_ = false;                     // the service has answered at some start
  double answeredAt_ = 0;                    // uptime
  double nextFetchAt_ = 0;                   // uptime
  bool fetching_ = false;
  bool failureLogged_ = false;
};

}  // namespace services
