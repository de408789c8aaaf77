/*
 * Keeps a list of the sounds that one component plays. Begin adds to it, PassTime counts each
 * sound down and drops those that are over, and UpdateVoices creates the missing voices and passes
 * on the current settings. The remaining time is counted here and not asked of the voice, so a
 * sound can end without ever having had one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"

namespace engine {
namespace {

// The lower bound keeps time running: at a pitch of 0 a sound would never end.
float Playable(float pitch) { return std::clamp(pitch, 0.1f, 4.0f); }

}  // namespace

// However a sound ends, its voice fades out.
struct VoiceEnd {
  // Erasing a Sound is enough to end it, because its voice is handed to the mixer instead of being
  // deleted.
  void operator()(Voice* voice) const { Use<Mixer>().Retire(std::unique_ptr<Voice>(voice)); }
};

struct AudioSource::Sound {
  Asset<AudioClip> clip;
  bool isOneShot;
  bool loops;
  double secondsLeft;                      // at pitch 1
  std::unique_ptr<Voice, VoiceEnd> voice;  // none until the end of its first frame, and none with a closed mixer
};

AudioSource::AudioSource() = default;
// Defined here because destroying the sounds needs the complete Sound.
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Schema<AudioSource>& schema) {
  FIELDS(schema, clip, volume, pitch, loop, mute);
  METHODS(schema, Play, Stop);
  schema.Readout<&AudioSource::IsPlaying>("isPlaying");
  schema.Readout<&AudioSource::Sounding>("sounding");
}

// Paused sounds are included, and a clip that sounds twice is listed twice.
std::vector<Asset<AudioClip>> AudioSource::Sounding() const {
  std::vector<Asset<AudioClip>> clips;
  clips.reserve(sounds_.size());
  for (const Sound& sound : sounds_) clips.push_back(sound.clip);
  return clips;
}

void AudioSource::OnEnable() { Use<Mixer>().sources_.Join(this); }

void AudioSource::Play() {
  // Playing again restarts the clip, while one-shots run on. The old sound ends even if Begin then
  // refuses the new one.
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
  Begin(clip, /*isOneShot=*/false);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot) { Begin(shot, /*isOneShot=*/true); }
void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }
void AudioSource::Stop() { sounds_.clear(); }
bool AudioSource::IsPlaying() const { return !paused_ && !sounds_.empty(); }

void AudioSource::Begin(const Asset<AudioClip>& played, bool isOneShot) {
  if (!played || !Owner().IsActive() || !IsEnabled()) return;
  // Looping is fixed at this point; changing `loop` later doesn't affect a sound that has begun.
  sounds_.push_back({played, isOneShot, loop && !isOneShot, played->Seconds(), nullptr});
  // A new sound also resumes those that were paused, as the whole source shares one flag.
  paused_ = false;
}

void AudioSource::PassTime() {
  if (paused_) return;
  // At pitch 2 a clip of 3 seconds is over after 1.5.
  for (Sound& sound : sounds_) sound.secondsLeft -= Time::RealDelta() * Playable(pitch);
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.loops && sound.secondsLeft <= 0; });
}

void AudioSource::UpdateVoices(bool applicationPaused) {
  for (Sound& sound : sounds_) {
    if (!sound.voice) sound.voice.reset(new Voice(sound.clip, sound.loops));
    // Settings are passed on in each call, so changes reach sounds already playing. A muted one
    // runs on at volume 0 and keeps its place.
    sound.voice->Update(mute ? 0 : Clamp01(volume), Playable(pitch), paused_ || applicationPaused, applicationPaused);
  }
}

}  // namespace engine
