#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

// Plays clips, with no place in the world. It keeps time by unscaled frames, not by the device, so the game runs the
// same with or without speakers. What a frame changes is heard from the end of that frame; deactivation stops it.
class AudioSource : public Component {
 public:
  Asset<AudioClip> clip;
  float volume = 1;   // 0..1; this, `pitch` and `mute` also apply to whatever is sounding already
  float pitch = 1;    // speed factor, 0.1..4
  bool loop = false;  // of `clip`, read by Play; never of one-shots
  bool mute = false;

  AudioSource();
  ~AudioSource() override;
  static void Describe(Schema<AudioSource>& schema);

  void Play();                                     // `clip`, from its start
  void PlayOneShot(const Asset<AudioClip>& shot);  // on top of whatever is sounding
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  std::vector<Asset<AudioClip>> Sounding() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class Mixer;
  struct Sound;

  void Begin(const Asset<AudioClip>& played, bool isOneShot);
  void PassTime();
  void UpdateVoices(bool applicationPaused);

  std::vector<Sound> sounds_;
  bool paused_ = false;
};

}  // namespace engine
