#pragma once

#include <map>

#include "services/ads/AdProvider.h"

namespace engine {
class CanvasGroup;
}

namespace Velmora {

// The game's front to advertising and attribution. All its waits and fades run on real time.
class AdsManager : public Component, public AdListener {
 public:
  static inline Ref<AdsManager> Instance;

  Ref<AdProvider> provider;
  std::string YOUR_APP_KEY;
  std::string eventToken;  // names the attribution event
  bool CheckInternetAvailable = false;
  float timeCheckInternetAvailable = 2;  // seconds
  Ref<Object> popupCheckInternet;
  Ref<Object> popupNoAdsAvailable;
  Ref<CanvasGroup> NoAdsAvailable;

  static void Describe(Schema<AdsManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  // Shows a rewarded video, or the notice that there is none. `reward` runs once, when the player has earned it and
  // the video is closed, provided that `owner` still lives; so it may capture that owner's `this`.
  void ShowReward(Component* owner, std::function<void()> reward);
  bool isRewardAvailable() const;

  // The game shows no interstitials: the callback runs at once.
  void ShowInterstitial(const std::function<void()>& callback = {}) const;
  void ShowInterAds() const { ShowInterstitial(); }

  void LoadReward() { Load(AdKind::Rewarded); }
  void LoadInterstitial() { Load(AdKind::Interstitial); }
  void LoadBanner() { Load(AdKind::Banner); }
  void ShowBanner() { provider->SetBannerVisible(true); }
  void HideBanner() { provider->SetBannerVisible(false); }
  void PerformDisableAds();

 private:
  struct Video {
    Ref<Component> owner;
    std::function<void()> rewardEvent;
    bool isRewarded = false;
    bool isClosed = false;
  };

  void OnAdsInitialised() override;
  void OnAdLoaded(AdKind kind) override;
  void OnAdLoadFailed(AdKind kind) override;
  void OnVideoRewarded(int video) override;
  void OnVideoClosed(int video) override;
  void OnVideoShowFailed(int video) override;
  void OnBannerClicked() override { SendAttributionEvent(); }
  void OnImpression(const AdImpression& impression) override;

  void Load(AdKind kind);
  Routine RetryLoad(AdKind kind);
  int& FailuresOf(AdKind kind) { return kind == AdKind::Rewarded ? rewardretryAttempt : retryAttempt; }

  // Records one of a video's two notices, and pays its reward when both are in.
  void Note(int number, bool Video::*notice);

  void SendAttributionEvent();
  void ShowNoAdsNotice();
  Tween FadeNotice(float alpha);
  Routine WatchNetwork();

  std::map<int, Video> videos_;  // shown and not yet paid, by number
  int videosShown_ = 0;
  int retryAttempt = 0;
  int rewardretryAttempt = 0;
  bool AdsRemovedStatus = false;
  Tween tween;  // the notice's current fade
};

}  // namespace Velmora
