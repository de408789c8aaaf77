/*
 * Holds the tracks by rising id, which lets Find search by halves, and advances the live ones in
 * the Tweens phase. Ending a track just sets a flag, and erasing waits until the pass is over, so
 * a callback may add or cancel tweens while its own track is in use.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace engine {

Tween TweenRunner::Add(Component* owner, Entity* target, float seconds, std::function<void(float)> step) {
  tracks_.push_back({++lastId_, owner, target, seconds, std::move(step)});
  return Tween(lastId_);
}

TweenRunner::Track* TweenRunner::Find(std::uint64_t id) {
  const auto track = std::ranges::lower_bound(tracks_, id, {}, &Track::id);
  return track != tracks_.end() && track->id == id && track->IsLive() ? &*track : nullptr;
}

void TweenRunner::CancelAll(const Entity& target) {
  for (Track& track : tracks_) {
    if (track.target == &target) track.ended = true;
  }
}

void TweenRunner::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // Tweens added by a callback lie beyond this count and first advance in the next pass.
  for (std::size_t i = 0, count = tracks_.size(); i < count; ++i) {
    Track& track = tracks_[i];
    if (track.IsLive()) track.owner->Guarded([&] { Advance(track); });
  }
  std::erase_if(tracks_, [](const Track& track) { return !track.IsLive(); });
}

void TweenRunner::Advance(Track& track) {
  const float delta = track.unscaled ? Time::RealDelta() : Time::Delta();
  track.elapsed += delta;
  // While time stands still no step is called, so a paused tween does not overwrite what others
  // set.
  if (delta == 0 || track.elapsed < 0) return;

  if (track.loop != Tween::Loop::Once && track.seconds > 0) {
    const double passes = track.elapsed / track.seconds;
    // Back and forth folds the passes into a wave: 0.25 gives 0.25, 1.25 gives 0.75 and 2.5 gives
    // 0.5.
    const double t = track.loop == Tween::Loop::Restart ? std::fmod(passes, 1) : 1 - std::abs(std::fmod(passes, 2) - 1);
    track.step(Eased(track.ease, static_cast<float>(t)));
  } else if (track.elapsed + Time::kSlack < track.seconds) {
    track.step(Eased(track.ease, static_cast<float>(track.elapsed / track.seconds)));
  } else {
    // Marked first, so IsRunning is already false inside the last step and onComplete. A tween of
    // 0 seconds comes straight here, even one set to loop.
    track.ended = true;
    track.step(1);
    if (track.onComplete) track.onComplete();
  }
}

}  // namespace engine
