/*
 * Plays a scene's music and sounds through the driver and puts figures to what came out of the
 * mixer. The recorder hangs on the driver's afterFrame and gathers the mix frame by frame, so it
 * hears only frames played while it lives. The listening functions empty it, play the driver on
 * and take what has gathered; the measuring functions work on such samples alone, at the mixer's
 * loopback rate. As a driver has a single afterFrame, a second recorder would take the place of
 * the first.
 */
#include "playtest/Mix.h"

#include <cmath>
#include <filesystem>

#include "core/sound/AudioManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scenes.h"
#include "playtest/Loudness.h"

namespace playtest {

namespace {

constexpr double kStretch = 0.1;  // seconds
constexpr double kStretchHop = 0.01;
constexpr float kLongestSound = 5;  // seconds
constexpr int kDyingFrames = 6;     // played after a sound is over, for its fade

std::string NameOf(const Asset<AudioClip>& clip) {
  return std::filesystem::path(Use<Assets>().PathOf(clip.get())).filename().string();
}

// The floor keeps silence finite, at -180 dB.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// Plays it, and what was heard until the source fell silent.
std::vector<float> HearUntilSilent(Driver& driver, Recorder& recorder, const std::function<bool()>& sounding) {
  recorder.Take();
  driver.PlayUntil([&] { return !sounding(); }, kLongestSound);
  driver.Step(kDyingFrames);
  return recorder.Take();
}

std::vector<std::pair<std::string, std::vector<float>>> HearHomeSounds(Driver& driver, Recorder& recorder) {
  AudioManager& audio = *AudioManager::instance;
  audio.bgSource->Pause();
  std::vector<std::pair<std::string, std::vector<float>>> heard;
  // Interface and base sounds have separate sources, and either may still be sounding.
  const auto playing = [&audio] { return audio.UISource->IsPlaying() || audio.baseSource->IsPlaying(); };
  for (const SoundClip& entry : audio.uisound) {
    audio.PlayUISound(entry.name);
    heard.emplace_back(NameOf(entry.clip), HearUntilSilent(driver, recorder, playing));
  }
  for (const SoundClip& entry : audio.basesound) {
    audio.PlayBaseSound(entry.name, false);
    heard.emplace_back(NameOf(entry.clip), HearUntilSilent(driver, recorder, playing));
  }
  audio.bgSource->UnPause();
  return heard;
}

std::vector<std::pair<std::string, std::vector<float>>> HearStageSounds(Driver& driver, Recorder& recorder) {
  Halvik::Common::SoundManager& sound = *Halvik::Common::SoundManager::Instance;
  sound.BG_Source->Pause();
  std::vector<std::pair<std::string, std::vector<float>>> heard;
  // The effects share several sources, so the sound is over only when all of them are quiet.
  const auto playing = [&sound] {
    return std::ranges::any_of(sound.Sfx_Source, [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
  };
  for (const Sound& entry : sound.Sfx_Sound) {
    sound.PlaySFX(entry.tag);
    heard.emplace_back(NameOf(entry.clip), HearUntilSilent(driver, recorder, playing));
  }
  sound.BG_Source->UnPause();
  return heard;
}

}  // namespace

// Starts from the scene now active, so the first frame does not count as a change.
Recorder::Recorder(Driver& driver) : driver_(driver), scene_(Scenes::ActiveIndex()) {
  driver_.afterFrame = [this] {
    const std::vector<float> frame = Use<Mixer>().Listen(1.0 / 60);
    // Noted before the frame is added, so it is the index of the new scene's first sample. It
    // counts left and right separately: after 100 stereo frames it is 200.
    if (Scenes::ActiveIndex() != scene_) changes_.push_back(samples_.size());
    scene_ = Scenes::ActiveIndex();
    samples_.insert(samples_.end(), frame.begin(), frame.end());
  };
}

// The callback holds a pointer to this recorder and must not outlive it.
Recorder::~Recorder() { driver_.afterFrame = nullptr; }

// Also forgets the scene changes, since their indices point into the samples given away. Call
// TakeSceneChanges first where they are wanted.
std::vector<float> Recorder::Take() {
  changes_.clear();
  return std::exchange(samples_, {});
}

std::vector<std::size_t> Recorder::TakeSceneChanges() { return std::exchange(changes_, {}); }

MusicFigures MeasureMusic(std::span<const float> stereo) {
  // Music shorter than one stretch gives no windows, and Percentile then throws.
  const std::vector<double> stretches = WindowLoudness(stereo, Mixer::kLoopbackRate, kStretch, kStretchHop);
  return {IntegratedLoudness(stereo, Mixer::kLoopbackRate), Percentile(stretches, 0.5), Percentile(stretches, 0.9),
          TruePeak(stereo)};
}

double LoudestStretch(std::span<const float> stereo) {
  return Percentile(WindowLoudness(stereo, Mixer::kLoopbackRate, kStretch, kStretchHop), 1);
}

std::vector<float> HearTheTune(Driver& driver, Recorder& recorder) {
  // The stage's sound manager comes first and the home world's only in its absence, the same order
  // as in HearEachSound.
  const AudioSource* music = Halvik::Common::SoundManager::Instance ? Halvik::Common::SoundManager::Instance->BG_Source
                             : AudioManager::instance               ? AudioManager::instance->bgSource
                                                                    : nullptr;
  if (!music || !music->clip) throw std::runtime_error("this scene has no tune");
  recorder.Take();
  driver.Play(static_cast<float>(music->clip->Seconds()));
  return recorder.Take();
}

std::vector<std::pair<std::string, std::vector<float>>> HearEachSound(Driver& driver, Recorder& recorder) {
  if (Halvik::Common::SoundManager::Instance) return HearStageSounds(driver, recorder);
  if (AudioManager::instance) return HearHomeSounds(driver, recorder);
  throw std::runtime_error("this scene has no sound player");
}

// The place is an index into the samples, as TakeSceneChanges gives it. Levels are the highest
// absolute sample of either channel.
SoundTail MeasureEnding(std::span<const float> stereo, std::size_t at) {
  // Whole division: a rate of 48000 gives 96 values, and 44100 gives 88.
  constexpr std::size_t kMillisecond = 2 * Mixer::kLoopbackRate / 1000;  // of left and right samples
  constexpr int kLongest = 16;  // milliseconds: the next scene's first sounds come a frame later
  // The first test also keeps the subtraction below from wrapping under zero, as the index is
  // unsigned.
  if (at < 10 * kMillisecond || at + kLongest * kMillisecond > stereo.size()) {
    throw std::invalid_argument("too little heard about it");
  }
  const auto levelOf = [&](std::size_t from, std::size_t to) {
    float level = 0;
    for (std::size_t i = from; i < to; ++i) level = std::max(level, std::abs(stereo[i]));
    return static_cast<double>(level);
  };
  const double before = levelOf(at - 10 * kMillisecond, at);
  int milliseconds = 0;
  // Stops at the first millisecond whose peak is under a tenth of the level before, so a later,
  // louder one is not counted. After a level of 0.5 each must reach 0.05.
  while (milliseconds < kLongest &&
         levelOf(at + milliseconds * kMillisecond, at + (milliseconds + 1) * kMillisecond) >= before / 10) {
    ++milliseconds;
  }
  return {Decibels(before), milliseconds};
}

}  // namespace playtest
