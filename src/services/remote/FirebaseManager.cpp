/*
 * Fetches the remote configuration at the first frame and holds back what depends on it until it
 * has arrived. Configuration callbacks and events pass through WhenFetched, which runs them at
 * once after a successful fetch and queues them before it. ReadAnswer fills _keyConfigs and then
 * runs the queue in order, while OnFrame drops entries that have waited too long.
 * GetConfigValueRemote does not use the queue: it is a coroutine that looks at _isFetchDone frame
 * by frame, with the same time limit.
 */
#include "services/remote/FirebaseManager.h"

#include "engine/net/Http.h"
#include "services/Endpoints.h"
#include "services/Json.h"
#include "services/ads/AdsCD.h"
#include "services/clock/DateTime.h"
#include "services/remote/AnalyticsTransport.h"

namespace Velmora {
namespace {

constexpr double kLongestWaitSeconds = 360;
constexpr int kTooManyRequests = 429;

std::string TimeOutMessage(std::string_view what, std::string_view name) {
  // Meant, spelling and all, as are the spacing and the trailing blanks of the lines below: the logs are read for them.
  return fmt::format("{} {} fail, becuz time out! Check your network please!", what, name);
}

DateTime DeviceTime() { return {Engine::Current().Device().LocalTime()}; }

void LogFailedFetch(const HttpAnswer& answer) {
  Log::Info("Fetch encountered an error");
  if (answer.status == kTooManyRequests) {
    Log::Info("Fetch throttled until {}", (DeviceTime() + answer.retryAfter).ToString());
  } else {
    Log::Info("Fetch failed for unknown reason ");  // meant, with the blank at the end
  }
  Log::Warning("There is no remote configuration: {}", answer.Ok() ? "the answer is not a JSON object" : answer.error);
}

}  // namespace

bool RemoteValue::AsBool() const {
  std::string folded = text;
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return std::tolower(c); });
  return folded == "true" || folded == "1";
}

void FirebaseManager::Describe(Schema<FirebaseManager>& schema) {
  schema.Readout<&FirebaseManager::isFetchDOne>("_isFetchDone");
}

void FirebaseManager::OnCreate() { KeepFirstForGood(Instance, this); }

void FirebaseManager::OnFirstFrame() {
  Log::Info("Starting remote configuration and analytics");
  FetchFireBase();
}

void FirebaseManager::OnFrame() {
  // Each entry gets the same waiting time, so the queue is in order of deadline and looking at the
  // front is enough. An expired entry is only logged: its proceed is never run.
  for (; !waiting_.empty() && waiting_.front().deadline <= Time::RealNow(); waiting_.pop_front()) {
    Log::Error("{}", waiting_.front().timeOutMessage);
  }
}

void FirebaseManager::FetchFireBase() {
  Log::Info("Fetching data...");
  Http::Send(this, {.url = Use<Endpoints>().remoteConfigUrl, .allowFile = true},
             [this](const HttpAnswer& answer) { ReadAnswer(answer); });
}

void FirebaseManager::ReadAnswer(const HttpAnswer& answer) {
  const auto values = ParseJsonObject(answer.body);
  // A failed fetch leaves the queue as it is, and its entries then run into their deadlines in
  // OnFrame.
  if (!answer.Ok() || !values) return LogFailedFetch(answer);
  Log::Info("==> Fetch completed successfully!");
  _keyConfigs.clear();
  for (const auto& [key, value] : values->items()) {
    // A string is kept without its quotes and anything else in its JSON spelling, so both true and
    // "true" end up as the text that AsBool accepts.
    _keyConfigs[key] = {value.is_string() ? value.get<std::string>() : value.dump()};
  }
  Log::Info("Remote data loaded and ready (last fetch time {})", DeviceTime().ToString());

  // What a callback sends meanwhile joins the end of the queue, so the order holds.
  for (; !waiting_.empty(); waiting_.pop_front()) Guarded(waiting_.front().proceed);
  // Set only once the queue is empty. If it were set earlier, WhenFetched would run a callback's
  // new request at once, ahead of older ones still waiting.
  _isFetchDone = true;
}

void FirebaseManager::WhenFetched(std::function<void()> proceed, std::string timeOutMessage) {
  if (_isFetchDone) return proceed();
  waiting_.push_back({Time::RealNow() + kLongestWaitSeconds, std::move(proceed), std::move(timeOutMessage)});
}

void FirebaseManager::GetValueRemoteAsync(Component* owner, const std::string& key,
                                          std::function<void(const RemoteValue&)> waitOnDone) {
  const auto read = [this, key, waitOnDone = std::move(waitOnDone), asker = Ref(owner)] {
    if (!_keyConfigs.contains(key)) return Log::Error("Remote dont have key {} ! ", key);
    // The owner is tested when the value is there, not when it is asked for, as many frames may
    // lie between the two.
    if (asker && waitOnDone) waitOnDone(_keyConfigs.at(key));
  };
  WhenFetched(read, TimeOutMessage("Fetch data", key) + "<==");
}

// The key is taken by value because the coroutine goes on after the call has returned. The
// caller's value is held by reference and must live until the routine ends.
Routine FirebaseManager::GetConfigValueRemote(std::string key, RemoteValue& value) {
  const Ref self(this);
  const double deadline = Time::RealNow() + kLongestWaitSeconds;
  // Cleared first, so that after a time-out or a missing key the caller finds an empty value and
  // not an old one.
  value = {};
  while (!self->_isFetchDone && Time::RealNow() < deadline) co_await NextFrame();
  if (!self->_isFetchDone) {
    Log::Error("{}", TimeOutMessage("Fetch data", key));
  } else if (!_keyConfigs.contains(key)) {
    Log::Error("Remote dont have key {} !", key);
  } else {
    value = _keyConfigs.at(key);
  }
}

void FirebaseManager::LogEventWithParameter(const std::string& event_name, const EventParameters& hash) {
  if (AdsCD::IsCheating()) return;
  // Name and parameters are captured as copies, since the event may wait in the queue for up to
  // 360 seconds.
  WhenFetched([this, event_name, hash] { SendEvent(event_name, hash); },
              TimeOutMessage("Logevent", event_name) + "<==");
}

void FirebaseManager::SendEvent(const std::string& name, const EventParameters& parameters) {
  // An event without parameters is neither logged nor handed to the transport.
  if (parameters.empty()) return;
  AnalyticsEvent event{name};
  for (const auto& [key, value] : parameters) {
    // The cleaner would take a number's decimal point.
    const auto& sent = event.parameters.emplace_back(Checker(key), value.isNumber ? value.text : Checker(value.text));
    Log::Info(" LogEvent {}- Key = {} -  Value ={} <==", name, sent.first, sent.second);
  }
  Use<AnalyticsTransport>().Send(this, event);
}

std::string FirebaseManager::Checker(std::string_view str) {
  std::string cleaned(str);
  // Spaces must be replaced before the filter runs, since it would remove them: "Level 3.5"
  // becomes "Level_35".
  std::ranges::replace(cleaned, ' ', '_');
  std::erase_if(cleaned,
                [](unsigned char c) { return c > 127 || !(std::isalnum(c) || c == '_' || c == '+' || c == '-'); });
  return cleaned;
}

}  // namespace Velmora
