/*
 * Tells the time from a web service, or from the device until the service has answered.
 * Currentdatetime drives it: without an answer it starts a request when one is due and returns the
 * device's time plus the remembered lead. ReadAnswer later stores the service's time with the
 * uptime at which it came, and RememberLead saves the new lead for the next start and signals if
 * the clock moved.
 */
#include "services/clock/WorldTimeAPI.h"

#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "services/Endpoints.h"
#include "services/Json.h"

namespace services {

namespace {

constexpr std::string_view kPath = "/api/ip";
constexpr double kSecondsBetweenFailures = 5;
constexpr std::size_t kDateLength = 10;  // "2024-05-01"
constexpr std::size_t kTimeLength = 8;   // "23:59:58"

// Whole seconds, as text: the lead may be larger than an integer preference holds.
constexpr const char* kServiceLead = "TimeServiceLead";
constexpr double kLongestLead = 10'000 * 366 * DateTime::kSecondsPerDay;  // no answer can be further off than that

double Uptime() { return Engine::Current().Device().Uptime(); }

std::optional<DateTime> ReadTimeData(const std::string& body) {
  const auto reply = ParseJsonObject(body);
  if (!reply || !reply->contains("datetime") || !reply->at("datetime").is_string()) return std::nullopt;
  return WorldTimeAPI::ParseDateTime(reply->at("datetime").get<std::string>());
}

}  // namespace

void WorldTimeAPI::Describe(Schema<WorldTimeAPI>& schema) {
  schema.Readout<&WorldTimeAPI::IsTimeLoaded>("IsTimeLoaded");
}

void WorldTimeAPI::OnCreate() {
  if (!KeepFirstForGood(Instance, this)) return;
  const std::string& host = Use<Endpoints>().timeHost;
  if (host.empty()) return;
  API_URL = host + std::string(kPath);
  const std::optional<double> lead = ParseNumber(Preferences::GetString(kServiceLead));
  // NaN fails this comparison too. A lead that is refused leaves hadLead_ false, so the next
  // answer counts as the first ever.
  if (lead && std::abs(*lead) < kLongestLead) {
    serviceLead_ = *lead;
    hadLead_ = true;
  }
}

DateTime WorldTimeAPI::Currentdatetime() {
  // Uptime carries the answer forward, so a later change to the device's clock does not move this
  // reading.
  if (_currentDateTime) return *_currentDateTime + (Uptime() - answeredAt_);
  FetchIfDue();
  return DeviceReading();
}

DateTime WorldTimeAPI::DeviceReading() const { return {Engine::Current().Device().LocalTime() + serviceLead_}; }

void WorldTimeAPI::FetchIfDue() {
  // At most one request is under way, and after a failure the next waits for nextFetchAt_, however
  // often the clock is read.
  if (API_URL.empty() || fetching_ || Uptime() < nextFetchAt_) return;
  fetching_ = true;
  Http::Send(this, {.url = API_URL, .allowFile = true}, [this](const HttpAnswer& answer) { ReadAnswer(answer); });
}

// A readable time counts whatever status it came with.
void WorldTimeAPI::ReadAnswer(const HttpAnswer& answer) {
  fetching_ = false;
  answeredAt_ = Uptime();
  _currentDateTime = ReadTimeData(answer.body);
  if (_currentDateTime) {
    RememberLead();
    return;
  }
  nextFetchAt_ = Uptime() + kSecondsBetweenFailures;
  // std::exchange returns the old flag, so only the first failure is logged while the retries go
  // on.
  if (std::exchange(failureLogged_, true)) return;
  Log::Warning("The time service gave no time ({}); the device's clock is used until it does",
               answer.Ok() ? "its answer has no readable datetime" : answer.error);
}

void WorldTimeAPI::RememberLead() {
  const double lead = std::round(*_currentDateTime - DateTime{Engine::Current().Device().LocalTime()});
  // Must be worked out before serviceLead_ is replaced. If the remembered lead was 3600 and the
  // new one is 3605, the clock moves by 5.
  rebasedBy = lead - serviceLead_;
  fromDevice = !std::exchange(hadLead_, true);
  serviceLead_ = lead;
  Preferences::SetString(kServiceLead, fmt::format("{:.0f}", lead));
  // Comes last, so that listeners find the new reading, rebasedBy and fromDevice already in place.
  if (rebasedBy != 0) onRebase.Emit();
}

std::optional<DateTime> WorldTimeAPI::ParseDateOnly(std::string_view text) {
  return DateTime::Parse(fmt::format("{} 00:00:00", text.substr(0, kDateLength)));
}

std::optional<DateTime> WorldTimeAPI::ParseDateTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  // The two hour digits before the colon must lie behind the date. This also keeps colon - 2 from
  // wrapping below zero.
  if (colon == std::string_view::npos || colon < kDateLength + 2) return std::nullopt;
  // In "2024-05-01T23:59:58.123456+07:00" the first colon is at 13, so the eight characters from
  // 11 are "23:59:58".
  return DateTime::Parse(fmt::format("{} {}", text.substr(0, kDateLength), text.substr(colon - 2, kTimeLength)));
}

std::string WorldTimeAPI::FormatTimeMMSS(double second, bool isShowMilisecond) {
  second = std::max(second, 0.0);
  const int whole = TruncateToInt(second);
  // Minutes do not roll over into hours: 3725 gives "62:05".
  std::string text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
  if (!isShowMilisecond) return text;
  // 59.9996 leaves 999.6 milliseconds, which rounds to 1000; the cap keeps the field at three
  // digits.
  return fmt::format("{}:{:03}", text, std::min(TruncateToInt(std::round((second - whole) * 1000)), 999));
}

std::string WorldTimeAPI::FormatTimeHHMMSS(double second) {
  const int whole = std::max(TruncateToInt(second), 0);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace services
