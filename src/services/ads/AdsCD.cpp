#include "services/ads/AdsCD.h"

#include "core/MainData.h"
#include "services/ads/AdsManager.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/remote/FirebaseManager.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDailyExplorations = 2;

void RefillAllowances(Data::PlayerActivity& activity) {
  activity.spinCount = activity.rewardBooster = activity.rewardChest = activity.rewardSilver = AdsCD::kDailyRewards;
  activity.explore = kDailyExplorations;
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
  MarkFirstPlay();
  BeginDay();
  Record().Save();
  AskForRemoteValues();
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
  const std::optional<DateTime> saved = DateTime::Parse(Activity().date);
  if (saved) lastLogin = Activity().date;
  idleTime = now.SecondsSince(lastLogin).value_or(0);
  newDay = canshowfeedback = !saved || saved->Date() != now.Date();
  if (!newDay) return;
  RefillAllowances(Activity());
  Activity().date = WorldTimeAPI::ParseString(now);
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
