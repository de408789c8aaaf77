#pragma once

#include "core/Prelude.h"
#include "services/clock/DateTime.h"

namespace services {

// What a start of the game sets going: it loads the record, measures the time away, refills the daily allowances on a
// new day, and from then on paces interstitial ads.
class AdsCD : public Component {
 public:
  static constexpr int kDailyRewards = 3;  // of each kind
  static constexpr int kDailyExplorations = 2;

  static inline Ref<AdsCD> instance;

  float SafePeriod = 0;  // real seconds of the very first play before pacing starts
  float InterCD = 0;     // real seconds between interstitials; the remote configuration may replace it

  bool Cheating = false;  // the developer flag: rewards need no video, and no events are sent
  bool canHaveAds = false;
  float currentInterTime = 0;  // real seconds since the last ad
  bool firstPlay = false;      // this process is the very first start
  bool isInGame = false;       // a portal has been used in this process
  double idleTime = 0;         // seconds away, never negative
  std::string lastLogin;       // the date that idleTime counts from
  bool canshowfeedback = false;
  bool isPlanB = false;
  bool newDay = false;

  static void Describe(Schema<AdsCD>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static bool IsCheating() { return instance && instance->Cheating; }

  // For the home world, on entry: whether a day has begun since it was last entered, at this start or at one that was
  // quit on the way. From then on that day's time away counts as credited.
  bool TakeNewDay();

  // The callback has run by the time this returns.
  void ShowAdsInterstitial(const std::function<void()>& callback);
  void ShowAdsInterstial() { ShowAdsInterstitial({}); }

 private:
  // What a refill replaced, so that it can be taken back.
  struct Refill {
    std::optional<DateTime> when;  // of the refill before
    std::string dateBeforeNewDay;
    std::vector<int> allowances;
  };

  void MarkFirstPlay();
  void BeginDay();
  bool IsNewDay(DateTime now) const;
  void BeginNewDay(DateTime now);
  void TakeBackNewDay();
  void MoveDates(double seconds);
  void AskForRemoteValues();

  DateTime startedAt_;                  // the clock's reading at this start, moved with the dates
  std::string foundDate_;               // the saved date as this start found it
  std::optional<DateTime> lastRefill_;  // on the clock's latest reading
  std::optional<Refill> beforeRefill_;  // while the refill of this start may yet be taken back
  bool dayBegun_ = false;               // at this start
};

}  // namespace services
