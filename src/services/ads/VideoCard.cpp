/*
 * Plays a rewarded video as a countdown card: ShowVideo starts it, OnFrame runs it down, and Close
 * ends it, with the rewarded notice sent first only if time ran out.
 */
#include "services/ads/VideoCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services {

void VideoCard::Describe(Schema<VideoCard>& schema) {
  FIELDS(schema, seconds, card, countdown, progress, rays, raysSpeed);
  METHODS(schema, Close);
}

void VideoCard::ShowVideo(int video) {
  video_ = video;
  secondsLeft_ = seconds;
  ShowTimeLeft();
  card->SetActive(true);
  Listener().OnImpression({.network = Name(), .unit = "rewarded", .placement = "card"});
}

void VideoCard::OnFrame() {
  if (!video_) return;
  secondsLeft_ -= Time::RealDelta();
  if (secondsLeft_ > Time::kSlack) return ShowTimeLeft();
  Listener().OnVideoRewarded(*video_);
  Close();
}

void VideoCard::Close() {
  if (!video_) return;
  card->SetActive(false);
  // The card is free again before the listener hears of it, so a reward run from this call can
  // show another video.
  Listener().OnVideoClosed(*std::exchange(video_, std::nullopt));
}

void VideoCard::ShowTimeLeft() const {
  countdown->text = FormatWhole(std::ceil(secondsLeft_));
  const auto left = static_cast<float>(secondsLeft_);
  // With 30 seconds in all and 7.5 left, the countdown reads 8 and the bar is 0.75 full.
  progress->fillAmount = 1 - left / seconds;
  rays->SetLocalRotation(FromAngles({0, 0, left * raysSpeed}));
}

}  // namespace services
