#pragma once

#include "core/Prelude.h"

namespace services {

enum class AdKind { Rewarded, Interstitial, Banner };

struct AdImpression {
  std::optional<double> revenue;  // US dollars
  std::string network;
  std::string unit;
  std::string placement;
};

// What an ad provider tells the game, on the main thread. `video` is the number that the video was shown under.
class AdListener {
 public:
  virtual ~AdListener() = default;

  virtual void OnAdsInitialised() = 0;
  virtual void OnAdLoaded(AdKind kind) = 0;
  virtual void OnAdLoadFailed(AdKind kind) = 0;
  virtual void OnVideoRewarded(int video) = 0;  // may come before or after the close
  virtual void OnVideoClosed(int video) = 0;
  virtual void OnVideoShowFailed(int video) = 0;
  virtual void OnBannerClicked() = 0;
  virtual void OnImpression(const AdImpression& impression) = 0;
};

// A source of ads. It hears of the application's pauses as every component does.
class AdProvider : public Component {
 public:
  // `listener` is a component that is an AdListener.
  void Connect(Component* listener) { listener_ = listener; }

  virtual std::string Name() const = 0;
  virtual void Initialise(const std::string& appKey) = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsVideoReady() const = 0;
  virtual void ShowVideo(int video) = 0;
  virtual void SetBannerVisible(bool /*visible*/) {}
  virtual void DestroyBanner() {}

 protected:
  AdListener& Listener() const { return dynamic_cast<AdListener&>(*listener_); }

 private:
  Ref<Component> listener_;
};

}  // namespace services
