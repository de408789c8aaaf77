/*
 * Runs rewarded videos, ad loads with their retries, and the network and no-ads popups on top of
 * the attached provider. ShowReward numbers each video and keeps its callback in a map; the
 * provider reports back by that number, and Note pays once the rewarded and closed notices are
 * both in, whichever comes first. A failed load of a video or interstitial goes to RetryLoad,
 * whose wait grows with a failure count that OnAdLoaded resets. A video that closes or fails to
 * show asks for the next one.
 */
#include "services/ads/AdsManager.h"

#include "engine/ui/CanvasGroup.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AttributionTransport.h"

namespace Velmora {
namespace {

constexpr int kMostRetryDoublings = 6;
constexpr float kNoticeFadeSeconds = 0.5f;
constexpr float kNoticeHoldSeconds = 2;

// A video that was closed early is remembered in case its rewarded notice is merely late.
constexpr std::size_t kVideosRemembered = 8;

const char* NameOf(AdKind kind) {
  return kind == AdKind::Rewarded ? "Reward" : kind == AdKind::Interstitial ? "Interstitial" : "Banner";
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
  FIELDS(schema, provider, YOUR_APP_KEY, eventToken, CheckInternetAvailable, timeCheckInternetAvailable,
         popupCheckInternet, popupNoAdsAvailable, NoAdsAvailable, retryAttempt, rewardretryAttempt, AdsRemovedStatus);
}

void AdsManager::OnCreate() { KeepFirstForGood(Instance, this); }

void AdsManager::OnFirstFrame() {
  // Connect comes first because a provider may report from inside Initialise, as VideoCard does.
  provider->Connect(this);
  provider->Initialise(YOUR_APP_KEY);
  Start(WatchNetwork());
}

void AdsManager::ShowReward(Component* owner, std::function<void()> reward) {
  if (AdsCD::IsCheating()) {
    if (reward) reward();
  } else if (!provider->IsVideoReady()) {
    ShowNoAdsNotice();
  } else if (reward) {
    // The map is ordered by number, so begin() is the oldest video.
    if (videos_.size() == kVideosRemembered) videos_.erase(videos_.begin());
    videos_[++videosShown_] = {owner, std::move(reward)};
    // The entry is stored before this call, so that a notice sent from within it already finds its
    // video.
    provider->ShowVideo(videosShown_);
    SendAttributionEvent();
  }
}

bool AdsManager::isRewardAvailable() const { return AdsCD::IsCheating() || provider->IsVideoReady(); }

void AdsManager::ShowInterstitial(const std::function<void()>& callback) const {
  if (callback) callback();
}

void AdsManager::Load(AdKind kind) {
  Log::Info("Load {}", NameOf(kind));
  provider->Load(kind);
}

void AdsManager::PerformDisableAds() {
  Log::Info("PerformDisableAds");
  provider->DestroyBanner();
  AdsRemovedStatus = true;
}

void AdsManager::OnAdsInitialised() {
  Log::Info("Velmora ads are initialised");
  if (!AdsRemovedStatus) LoadInterstitial();
  LoadReward();
}

void AdsManager::OnAdLoaded(AdKind kind) {
  if (kind != AdKind::Banner) FailuresOf(kind) = 0;
  Log::Info("{} loaded success", NameOf(kind));  // meant, in these words, as the failure below
}

void AdsManager::OnAdLoadFailed(AdKind kind) {
  if (kind != AdKind::Banner) Start(RetryLoad(kind));
  Log::Info("{} loaded fail", NameOf(kind));
}

Routine AdsManager::RetryLoad(AdKind kind) {
  // The count rises before it is used, so failures in a row wait 2, 4, 8, 16 and 32 seconds, then
  // 64 from the sixth on.
  const int seconds = 1 << std::clamp(++FailuresOf(kind), 1, kMostRetryDoublings);
  co_await RealSeconds(static_cast<float>(seconds));
  Load(kind);
}

void AdsManager::OnVideoRewarded(int video) { Note(video, &Video::isRewarded); }

void AdsManager::OnVideoClosed(int video) {
  LoadReward();
  Note(video, &Video::isClosed);
}

void AdsManager::OnVideoShowFailed(int video) {
  videos_.erase(video);
  LoadReward();
}

void AdsManager::Note(int number, bool Video::*notice) {
  const auto found = videos_.find(number);
  if (found == videos_.end()) return;
  found->second.*notice = true;
  if (!found->second.isRewarded || !found->second.isClosed) return;

  // The video leaves the map before its reward runs, so a repeated notice finds nothing and cannot
  // pay twice, and the reward may itself show another video.
  const Video earned = std::move(videos_.extract(found).mapped());
  if (earned.owner) earned.owner->Guarded(earned.rewardEvent);
  // Interstitial pacing starts over after an earned video, even when its owner is gone and nothing
  // was paid.
  if (AdsCD::instance) AdsCD::instance->currentInterTime = 0;
}

void AdsManager::OnImpression(const AdImpression& impression) {
  Use<AttributionTransport>().SendRevenue(this, provider->Name(), impression);
}

void AdsManager::SendAttributionEvent() { Use<AttributionTransport>().SendEvent(this, eventToken); }

// A second request takes over the notice, so that it always stays for its full time.
void AdsManager::ShowNoAdsNotice() {
  tween.Cancel();
  popupNoAdsAvailable->SetActive(true);
  FadeNotice(1).Then(
      [this] { FadeNotice(0).Delay(kNoticeHoldSeconds).Then([this] { popupNoAdsAvailable->SetActive(false); }); });
}

Tween AdsManager::FadeNotice(float alpha) {
  return tween = engine::tween::Member(this, NoAdsAvailable, &CanvasGroup::alpha, alpha, kNoticeFadeSeconds).Unscaled();
}

Routine AdsManager::WatchNetwork() {
  while (true) {
    co_await RealSeconds(timeCheckInternetAvailable);
    if (CheckInternetAvailable) popupCheckInternet->SetActive(!Engine::Current().Device().IsNetworkReachable());
  }
}

}  // namespace Velmora
