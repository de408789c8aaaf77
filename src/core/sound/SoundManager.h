#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace core {

enum class SoundTag {
  Bgm_BattleTheme,
  Sfx_ButtonOpen,
  Sfx_ButtonCancel,
  Sfx_RewardReceive,
  Sfx_PopupOpen,
  Sfx_BuySuccess,
  Sfx_Victory,
  Sfx_Defeat,
  Sfx_Moving,
  Sfx_ShootCrossbow,
  Sfx_ShootRevolver,
  Sfx_ShootMusket,
  Sfx_EnemyDead,
  Sfx_BossDead,
  Sfx_OpenChest,
};

struct Sound {
  SoundTag tag{};
  Asset<AudioClip> clip;
  float volume = 1;

  static void Describe(Schema<Sound>& schema);
};

}  // namespace core

namespace Halvik::Common {

// The combat stage's sound player: music and effects, by tag.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  std::vector<Sound> BG_Sound, Sfx_Sound;
  Ref<AudioSource> BG_Source;
  std::vector<Ref<AudioSource>> Sfx_Source;  // grows to the most effects that have sounded at once

  static void Describe(Schema<SoundManager>& schema);
  void OnCreate() override { Instance = this; }

  void PlaySFX(SoundTag soundTag);

  // With the music switched off it waits, paused at its start.
  void PlayBG(SoundTag soundTag);

  void StopCurrentSFX();
  void StopCurrentBG() { BG_Source->Pause(); }
  void ContinueCurrentBG() { BG_Source->UnPause(); }

 private:
  AudioSource& AddEffectSource();
};

}  // namespace Halvik::Common
