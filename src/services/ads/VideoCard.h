#pragma once

#include "services/ads/AdProvider.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

// The built-in ad provider. Its one rewarded video is a card that counts down in real time and then closes by itself;
// closing it sooner forfeits the reward. It earns nothing, so its impressions have no revenue.
class VideoCard : public AdProvider {
 public:
  float seconds = 0;
  Ref<Object> card;
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<Object> rays;
  float raysSpeed = 0;  // degrees a second

  static void Describe(Schema<VideoCard>& schema);
  void OnFrame() override;

  std::string Name() const override { return "wickward"; }
  void Initialise(const std::string& /*appKey*/) override { Listener().OnAdsInitialised(); }
  void Load(AdKind kind) override { Listener().OnAdLoaded(kind); }
  bool IsVideoReady() const override { return !video_; }
  void ShowVideo(int video) override;

  void Close();

 private:
  void ShowTimeLeft() const;

  std::optional<int> video_;  // the one on show
  double secondsLeft_ = 0;
};

}  // namespace services
