/*
 * Plays a single clip in two steps a frame: Advance moves the playhead and writes the pose, then
 * CallEvents calls the events and stops a finished clip.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Time.h"

namespace engine {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
  FIELDS(schema, clip, playOnEnable, speed, unscaled);
  METHODS(schema, Play, Stop);
  schema.Readout<&ClipPlayer::IsPlaying>("playing");
  schema.Shorthand("clip");
}

void ClipPlayer::OnBound() {
  if (!clip) return;
  tracks_ = pose_.Bind(*clip, Owner());
  events_ = BindEvents(clip->events, Owner());
}

void ClipPlayer::OnEnable() {
  Use<AnimationSystem>().clipPlayers.Join(this);
  if (playOnEnable) Play();
}

// Does not rewind; Stop has done that, which is why a new start begins at 0.
void ClipPlayer::Play() { playing_ = clip != nullptr; }

void ClipPlayer::Stop() {
  playing_ = false;
  playhead_.Rewind();
}

void ClipPlayer::Advance() {
  if (!playing_) return;
  playhead_.Advance((unscaled ? Time::RealDelta() : Time::Delta()) * speed);
  pose_.Sample(*clip, tracks_, playhead_.TimeIn(*clip));
  pose_.Apply(Owner(), 0);
}

void ClipPlayer::CallEvents() {
  if (!playing_) return;
  playhead_.CallEvents(*clip, events_);
  // Stopping rewinds the playhead, so it waits until the events at the end of the clip have been
  // called.
  if (playhead_.HasEnded() && !clip->loop) Stop();
}

}  // namespace engine
