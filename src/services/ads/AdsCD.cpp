#include "services/ads/AdsCD.h"

#include "core/MainData.h"
#include "engine/platform/Preferences.h"
#include "services/ads/AdsManager.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/rating/Rating.h"
#include "services/remote/FirebaseManager.h"

namespace services {

namespace {

constexpr int kFramesPerSecond = 60;

// The date that a new day's stamp replaced, kept until the home world is reached. Without it, quitting in the loader
// would lose the night's idle income and the missions' reset.
constexpr const char* kDateBeforeNewDay = "DateBeforeNewDay";

// When the allowances were last refilled, by the clock of the time. A day is new when it is later than that one. The
// saved date follows the clock during play, so alone it would hide a midnight that was played through.
constexpr const char* kLastRefill = "LastRefill";

// What held the day before the last refill came. Older games kept only this; their day is the earlier of the two.
constexpr const char* kLastStart = "LastStart";

std::optional<DateTime> Earlier(std::optional<DateTime> one, std::optional<DateTime> other) {
  if (!one || !other) return one ? one : other;
  return *one < *other ? one : other;
}

std::array<int*, 5> Allowances(Data::PlayerActivity& activity) {
  return {&activity.spinCount, &activity.rewardBooster, &activity.rewardChest, &activity.rewardSilver,
          &activity.explore};
}

void RefillAllowances(Data::PlayerActivity& activity) {
  activity.spinCount = activity.rewardBooster = activity.rewardChest = activity.rewardSilver = AdsCD::kDailyRewards;
  activity.explore = AdsCD::kDailyExplorations;
}

std::optional<DateTime> Moved(const std::optional<DateTime>& date, double seconds) {
  return date ? std::optional(*date + seconds) : std::nullopt;
}

std::string Moved(const std::string& text, double seconds) {
  const std::optional<DateTime> date = DateTime::Parse(text);
  return date ? WorldTimeAPI::ParseString(*date + seconds) : text;
}

}  // namespace

void AdsCD::Describe(Schema<AdsCD>& schema) {
  FIELDS(schema, SafePeriod, InterCD, Cheating, canHaveAds, currentInterTime, firstPlay, isInGame, idleTime, lastLogin,
         canshowfeedback, isPlanB, newDay);
}

void AdsCD::OnCreate() {
  Engine::Current().SetTargetFrameRate(kFramesPerSecond);
  KeepFirstForGood(instance, this);
  Data::MainData::Load();
}

void AdsCD::OnFirstFrame() {
  WorldTimeAPI::Instance->onRebase.Add(this, [this] { MoveDates(WorldTimeAPI::Instance->rebasedBy); });
  MarkFirstPlay();
  BeginDay();
  Record().Save();
  AskForRemoteValues();
  Rating::PostUndeliveredFeedback();
}

void AdsCD::OnFrame() {
  if (!firstPlay) {
    canHaveAds = true;
  } else if (SafePeriod > 0) {
    SafePeriod -= Time::RealDelta();
    if (SafePeriod <= 0) canHaveAds = true;
  }
  if (canHaveAds) currentInterTime += Time::RealDelta();
}

void AdsCD::ShowAdsInterstitial(const std::function<void()>& callback) {
  if (currentInterTime >= InterCD) {
    Velmora::AdsManager::Instance->ShowInterstitial(callback);
    currentInterTime = 0;
  } else if (callback) {
    callback();
  }
}

void AdsCD::MarkFirstPlay() {
  if (Activity().firstPlay != 0) return;
  Activity().firstPlay = 1;
  firstPlay = true;
}

void AdsCD::BeginDay() {
  startedAt_ = WorldTimeAPI::Instance->Currentdatetime();
  foundDate_ = Activity().date;
  if (DateTime::Parse(foundDate_)) lastLogin = foundDate_;
  const std::string uncredited = Preferences::GetString(kDateBeforeNewDay);
  if (DateTime::Parse(uncredited)) lastLogin = uncredited;
  idleTime = startedAt_.SecondsSince(lastLogin).value_or(0);

  lastRefill_ = DateTime::Parse(Preferences::GetString(kLastRefill));
  if (!lastRefill_ && DateTime::Parse(foundDate_)) {
    lastRefill_ = Earlier(DateTime::Parse(foundDate_), DateTime::Parse(Preferences::GetString(kLastStart)));
    if (lastRefill_) Preferences::SetString(kLastRefill, WorldTimeAPI::ParseString(*lastRefill_));
  }
  Preferences::Delete(kLastStart);
  newDay = canshowfeedback = IsNewDay(startedAt_);
  if (newDay) BeginNewDay(startedAt_);
}

// With a time service, days only go forward: a clock that goes back, or a zone that moves west, never brings a day
// again. The service's own reading is trusted over a refill more than a day ahead of it, which a wrong clock gave.
// Without a service, the device's clock is all there is, and any other day than the last refill's is a new one.
bool AdsCD::IsNewDay(DateTime now) const {
  if (!lastRefill_) return true;
  const WorldTimeAPI& clock = *WorldTimeAPI::Instance;
  if (!clock.HasService()) return now.Date() != lastRefill_->Date();
  return now.Date() > lastRefill_->Date() || (clock.IsTimeLoaded() && *lastRefill_ - now > DateTime::kSecondsPerDay);
}

void AdsCD::BeginNewDay(DateTime now) {
  beforeRefill_ = Refill{.when = lastRefill_, .dateBeforeNewDay = Preferences::GetString(kDateBeforeNewDay)};
  for (int* allowance : Allowances(Activity())) beforeRefill_->allowances.push_back(*allowance);
  dayBegun_ = newDay = canshowfeedback = true;
  RefillAllowances(Activity());
  Preferences::SetString(kDateBeforeNewDay, lastLogin);
  Activity().date = WorldTimeAPI::ParseString(now);
  lastRefill_ = now;
  Preferences::SetString(kLastRefill, WorldTimeAPI::ParseString(now));
}

// A refill that the start's reading gave, where the service's says that the day of the last refill is not over. What
// was spent of it since stays spent.
void AdsCD::TakeBackNewDay() {
  const Refill before = *std::exchange(beforeRefill_, std::nullopt);
  auto allowance = before.allowances.begin();
  for (int* now : Allowances(Activity())) *now = std::min(*now, *allowance++);
  if (Preferences::Has(kDateBeforeNewDay)) {  // the home world has not yet begun the day
    before.dateBeforeNewDay.empty() ? Preferences::Delete(kDateBeforeNewDay)
                                    : Preferences::SetString(kDateBeforeNewDay, before.dateBeforeNewDay);
  }
  lastRefill_ = before.when;
  if (lastRefill_) {
    Preferences::SetString(kLastRefill, WorldTimeAPI::ParseString(*lastRefill_));
  } else {
    Preferences::Delete(kLastRefill);
  }
  dayBegun_ = newDay = canshowfeedback = false;
}

// The service's first answer in this process has moved the clock. Every date that this process wrote from the old
// reading moves with it. The dates that earlier starts wrote move too only when they were all the device's own, at the
// service's first answer ever; otherwise they are on the service's clock already, whatever the device did since. The
// time away and the day are then reckoned again, once, on the service's clock.
void AdsCD::MoveDates(double seconds) {
  const bool earlierToo = WorldTimeAPI::Instance->fromDevice;
  if (Activity().date != foundDate_ || earlierToo) Activity().date = Moved(Activity().date, seconds);
  if (earlierToo) {
    lastLogin = Moved(lastLogin, seconds);
    foundDate_ = Moved(foundDate_, seconds);
    if (Preferences::Has(kDateBeforeNewDay))
      Preferences::SetString(kDateBeforeNewDay, Moved(Preferences::GetString(kDateBeforeNewDay), seconds));
    if (beforeRefill_) {
      beforeRefill_->when = Moved(beforeRefill_->when, seconds);
      beforeRefill_->dateBeforeNewDay = Moved(beforeRefill_->dateBeforeNewDay, seconds);
    }
  }
  if (dayBegun_ || earlierToo) {
    lastRefill_ = Moved(lastRefill_, seconds);
    if (lastRefill_) Preferences::SetString(kLastRefill, WorldTimeAPI::ParseString(*lastRefill_));
  }
  startedAt_ = startedAt_ + seconds;
  idleTime = startedAt_.SecondsSince(lastLogin).value_or(0);

  const DateTime now = WorldTimeAPI::Instance->Currentdatetime();
  if (dayBegun_ && beforeRefill_ && beforeRefill_->when) {
    const std::optional<DateTime> refill = std::exchange(lastRefill_, beforeRefill_->when);
    const bool wasDue = IsNewDay(now);
    lastRefill_ = refill;
    if (!wasDue) TakeBackNewDay();
  } else if (!dayBegun_ && IsNewDay(now)) {
    BeginNewDay(now);
  }
  Record().Save();
}

bool AdsCD::TakeNewDay() {
  newDay = false;
  if (!Preferences::Has(kDateBeforeNewDay)) return false;
  Preferences::Delete(kDateBeforeNewDay);
  return true;
}

void AdsCD::AskForRemoteValues() {
  Velmora::FirebaseManager& remote = *Velmora::FirebaseManager::Instance;
  remote.GetValueRemoteAsync(this, "InterstitialCooldown", [this](const Velmora::RemoteValue& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    InterCD = static_cast<float>(std::clamp(ParseNumber(value.text).value_or(0), -kLargest, kLargest));
  });
  remote.GetValueRemoteAsync(this, "AdsABTesting", [this](const Velmora::RemoteValue& value) {
    isPlanB = value.AsBool();
    Log::Info("Velmora isPlanB: {}", isPlanB ? "True" : "False");
  });
}

}  // namespace services
