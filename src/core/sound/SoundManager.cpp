/*
 * Plays effects and music by tag, each with its own volume. Effects share a list of sources that
 * grows when all are busy, while music has a single source, so a new track replaces the last.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/SoundPreferences.h"

namespace core {

void Sound::Describe(Schema<Sound>& schema) { FIELDS(schema, tag, clip, volume); }

}  // namespace core

namespace Halvik::Common {
namespace {

void PlayOn(AudioSource& source, const Sound& sound) {
  source.volume = sound.volume;
  source.clip = sound.clip;
  source.Play();
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
  FIELDS(schema, BG_Sound, Sfx_Sound, BG_Source, Sfx_Source);
  METHODS(schema, PlaySFX, PlayBG);
}

void SoundManager::PlaySFX(SoundTag soundTag) {
  // With no source in the list nothing plays, so it must start with at least one.
  if (SoundPreferences::IsOff(SoundPreferences::kSound) || Sfx_Source.empty()) return;
  for (const Sound& sound : Sfx_Sound) {
    if (sound.tag != soundTag) continue;
    const auto idle = std::ranges::find_if(Sfx_Source, [](const auto& source) { return !source->IsPlaying(); });
    if (idle != Sfx_Source.end()) return PlayOn(**idle, sound);
    PlayOn(AddEffectSource(), sound);
  }
}

void SoundManager::PlayBG(SoundTag soundTag) {
  const auto sound = std::ranges::find(BG_Sound, soundTag, &Sound::tag);
  if (sound == BG_Sound.end()) return;
  PlayOn(*BG_Source, *sound);
  // The track is started even with music off, then paused, so that ContinueCurrentBG has something
  // to resume.
  if (SoundPreferences::IsOff(SoundPreferences::kMusic)) BG_Source->Pause();
}

void SoundManager::StopCurrentSFX() {
  for (const Ref<AudioSource>& source : Sfx_Source) source->Stop();
}

AudioSource& SoundManager::AddEffectSource() {
  // Each added source gets a child object of its own and stays in the list for later effects.
  Object& child = Template::Enter(std::make_unique<Object>("Effect"), &Owner());
  return *Sfx_Source.emplace_back(&child.Add<AudioSource>());
}

}  // namespace Halvik::Common
