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

// The saved date follows the clock during play, so alone it would hide a midnight that was played through.
constexpr const char* kLastStart = "LastStart";

bool IsOnAnotherDay(const std::optional<DateTime>& then, DateTime now) { return then && then->Date() != now.Date(); }

void RefillAllowances(Data::PlayerActivity& activity) {
  activity.spinCount = activity.rewardBooster = activity.rewardChest = activity.rewardSilver = AdsCD::kDailyRewards;
  activity.explore = AdsCD::kDailyExplorations;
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
  const DateTime now = WorldTimeAPI::Instance->Currentdatetime();
  savedDate_ = DateTime::Parse(Activity().date);
  if (savedDate_) lastLogin = Activity().date;
  const std::string uncredited = Preferences::GetString(kDateBeforeNewDay);
  if (DateTime::Parse(uncredited)) lastLogin = uncredited;
  idleTime = now.SecondsSince(lastLogin).value_or(0);

  lastStart_ = DateTime::Parse(Preferences::GetString(kLastStart));
  Preferences::SetString(kLastStart, WorldTimeAPI::ParseString(now));
  newDay = canshowfeedback = IsNewDay(now);
  if (newDay) BeginNewDay(now);
}

bool AdsCD::IsNewDay(DateTime now) const {
  return !savedDate_ || IsOnAnotherDay(savedDate_, now) || IsOnAnotherDay(lastStart_, now);
}

void AdsCD::BeginNewDay(DateTime now) {
  dayBegun_ = newDay = canshowfeedback = true;
  RefillAllowances(Activity());
  Preferences::SetString(kDateBeforeNewDay, lastLogin);
  Activity().date = WorldTimeAPI::ParseString(now);
}

// Every date written from the clock's old reading, so that the next start measures the time away and the day from
// the clock that it will read. The day is then reckoned again on the clock as it is now: a start that was still the
// same day by the old reading may be a new one by the service's.
void AdsCD::MoveDates(double seconds) {
  const auto moved = [seconds](const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? WorldTimeAPI::ParseString(*date + seconds) : text;
  };
  Activity().date = moved(Activity().date);
  lastLogin = moved(lastLogin);
  for (const char* key : {kDateBeforeNewDay, kLastStart}) {
    if (Preferences::Has(key)) Preferences::SetString(key, moved(Preferences::GetString(key)));
  }
  for (std::optional<DateTime>* date : {&savedDate_, &lastStart_}) {
    if (*date) **date = **date + seconds;
  }
  if (const DateTime now = WorldTimeAPI::Instance->Currentdatetime(); !dayBegun_ && IsNewDay(now)) BeginNewDay(now);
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
