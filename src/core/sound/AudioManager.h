#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace core {

struct SoundClip {
  std::string name;
  Asset<AudioClip> clip;

  static void Describe(Schema<SoundClip>& schema);
};

// The home world's sound player: music, interface sounds and base sounds, by name.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> instance;

  std::vector<SoundClip> bg, uisound, basesound;
  Ref<AudioSource> bgSource, UISource, baseSource;

  static void Describe(Schema<AudioManager>& schema);
  void OnCreate() override { instance = this; }

  void PlayBG(const std::string& name);
  void PlayUISound(const std::string& name);

  // The pitch is the source's, so it also bends the base sounds that are still ringing.
  void PlayBaseSound(const std::string& name, bool canpitch);

  void MuteBGM() { bgSource->mute = true; }
  void UnMuteBGM() { bgSource->mute = false; }
  void MuteSound() { UISource->mute = baseSource->mute = true; }
  void UnMuteSound() { UISource->mute = baseSource->mute = false; }

  // A random pitch for a base sound.
  static float Pitch();
};

}  // namespace core
