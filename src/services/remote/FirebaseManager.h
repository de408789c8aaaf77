#pragma once

#include <deque>
#include <map>

#include "core/Prelude.h"
#include "services/remote/Analytics.h"

namespace engine {
struct HttpAnswer;
}

namespace Velmora {

struct RemoteValue {
  std::string text;

  bool AsBool() const;  // "1", or "true" in any case
};

// The gateway to remote configuration and analytics. Reads and events wait, in order, for the one fetch of the
// configuration, and are dropped with an error when that takes too long.
class FirebaseManager : public Component {
 public:
  static inline Ref<FirebaseManager> Instance;

  static void Describe(Schema<FirebaseManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  bool isFetchDOne() const { return _isFetchDone; }
  void FetchFireBase();

  // `waitOnDone` is not called after a time-out, for a missing key, or once `owner` is gone.
  void GetValueRemoteAsync(Component* owner, const std::string& key,
                           std::function<void(const RemoteValue&)> waitOnDone);

  // The same for a routine: `co_await GetConfigValueRemote(key, value)`. The value is empty on either failure.
  Routine GetConfigValueRemote(std::string key, RemoteValue& value);

  // Analytics::Send is the short way to these two.
  void LogEventWithParameter(const std::string& event_name, const EventParameters& hash);
  void LogEventWithOneParam(const std::string& eventName) { LogEventWithParameter(eventName, {{"value", 1}}); }

  // Blanks become underscores; then all but letters, digits, '_', '+' and '-' is removed.
  static std::string Checker(std::string_view str);

 private:
  struct Waiting {
    double deadline;  // real time
    std::function<void()> proceed;
    std::string timeOutMessage;
  };

  void WhenFetched(std::function<void()> proceed, std::string timeOutMessage);
  void ReadAnswer(const HttpAnswer& answer);
  void SendEvent(const std::string& name, const EventParameters& parameters);

  bool _isFetchDone = false;
  std::map<std::string, RemoteValue> _keyConfigs;
  std::deque<Waiting> waiting_;
};

}  // namespace Velmora
