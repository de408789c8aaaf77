/*
 * Looks a clip up by name in the table for its kind and plays it on that kind's own source, so
 * music, interface and base sounds can be muted apart.
 */
#include "core/sound/AudioManager.h"

namespace core {

namespace {

constexpr float kLowestPitch = 0.75f;
constexpr float kHighestPitch = 1.5f;

// The first entry wins when a name occurs twice. An unknown name is logged and gives null.
Asset<AudioClip> Find(const std::vector<SoundClip>& table, const std::string& name) {
  const auto found = std::ranges::find(table, name, &SoundClip::name);
  if (found != table.end()) return found->clip;
  Log::Info("sound not found");
  return nullptr;
}

}  // namespace

void SoundClip::Describe(Schema<SoundClip>& schema) { FIELDS(schema, name, clip); }

void AudioManager::Describe(Schema<AudioManager>& schema) {
  FIELDS(schema, bg, uisound, basesound, bgSource, UISource, baseSource);
  METHODS(schema, PlayBG, PlayUISound);
}

// As the source's own clip, where a one-shot could not loop.
void AudioManager::PlayBG(const std::string& name) {
  const Asset<AudioClip> clip = Find(bg, name);
  if (!clip) return;
  bgSource->clip = clip;
  bgSource->Play();
}

void AudioManager::PlayUISound(const std::string& name) { UISource->PlayOneShot(Find(uisound, name)); }

void AudioManager::PlayBaseSound(const std::string& name, bool canpitch) {
  const Asset<AudioClip> clip = Find(basesound, name);
  if (!clip) return;
  // The pitch stays on the source between calls, so it is set back to 1 here; otherwise a plain
  // sound would inherit the last random pitch.
  baseSource->pitch = canpitch ? Pitch() : 1;
  baseSource->PlayOneShot(clip);
}

float AudioManager::Pitch() { return Random::Range(kLowestPitch, kHighestPitch); }

}  // namespace core
