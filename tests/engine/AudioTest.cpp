/*
 * Plays clips through the mixer and measures the samples it gives back, or, for playing time, asks
 * the source alone. Each engine step is followed by taking a sixtieth of a second from the mixer,
 * so a change made by a test is heard from the next frame on. Audio is installed on the engine
 * first, then the sources are made.
 */
#include <numbers>

#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class AudioTest : public EngineTest {
 protected:
  AudioSource& Source(std::string_view fields, AudioOutput output = AudioOutput::Loopback) {
    InstallAudio(engine, output);
    return *Make(fmt::format("AudioSource: {{{}}}", fields)).Get<AudioSource>();
  }

  // Gives left and right samples in turn. The frame count is rounded, as a product such as 59 /
  // 60.0f * 60 may land just below 59 and would lose a frame if truncated.
  std::vector<float> Hear(float seconds) {
    std::vector<float> mix;
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      Step();
      std::ranges::copy(Use<Mixer>().Listen(1.0 / 60), std::back_inserter(mix));
    }
    return mix;
  }

  // The time must round to at least one frame, because minmax needs a range that isn't empty.
  float Peak(float seconds) {
    const auto [least, most] = std::ranges::minmax(Hear(seconds));
    return std::max(-least, most);
  }
};

TEST_F(AudioTest, IsPlayingFollowsRealFrameTimeAndPitch) {
  AudioSource& source = Source("clip: Audio/Effects/Defeat, pitch: 2", AudioOutput::None);
  const auto half = static_cast<float>(source.clip->Seconds() / 2);
  // With the game's clock at a standstill, only real frame time can move the clip on. At the pause
  // 0.1 s is left, so it still plays 0.05 s after resuming and has ended after 0.15 s.
  Time::SetScale(0);
  source.Play();
  Play(half - 0.1f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Play(5);
  source.UnPause();
  Play(0.05f);
  EXPECT_TRUE(source.IsPlaying());
  Play(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, EverySwitchSilencesTheMix) {
  AudioSource& source = Source("clip: Audio/Music/Battle, loop: true");
  const std::function<void(bool)> switches[] = {
      [&](bool off) { source.mute = off; },
      [&](bool off) { off ? source.Pause() : source.UnPause(); },
      [&](bool off) { platform.Post({off ? PlatformEvent::Kind::Pause : PlatformEvent::Kind::Resume}); },
      [&](bool off) { off ? source.Stop() : source.Play(); },
  };
  source.Play();
  for (const auto& turn : switches) {
    turn(true);
    // The first tenth of a second is left unmeasured, as a sound ramps down instead of stopping
    // dead.
    Hear(0.1f);
    EXPECT_LT(Peak(0.2f), 0.001f);
    turn(false);
    EXPECT_GT(Peak(0.5f), 0.05f);
  }
}

TEST_F(AudioTest, TwentyEffectsAtOnceDoNotClip) {
  AudioSource& source = Source("clip: Audio/Effects/BossDead");
  for (int i = 0; i < 20; ++i) source.PlayOneShot(source.clip);
  EXPECT_NEAR(Peak(2.5f), 1, 0.001f);  // their plain sum is several times full scale
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MusicLoopsWithoutAGapOrAClick) {
  AudioSource& source = Source("loop: true");
  for (const char* path : {"Audio/Music/Home", "Audio/Music/Battle"}) {
    SCOPED_TRACE(path);
    source.clip = LoadAsset<AudioClip>(path);
    EXPECT_GE(source.clip->Seconds(), 45);
    source.Play();
    // Stops a second before the loop point. The next 59 frames give the music's usual step, and
    // the two after them straddle the seam.
    Hear(static_cast<float>(source.clip->Seconds()) - 1);

    // A click would be a step between two samples larger than any in the music before it.
    const auto largestStep = [](const std::vector<float>& mix) {
      float largest = 0;
      // Samples of the two channels alternate, so the previous one of the same channel is two
      // back.
      for (std::size_t i = 2; i < mix.size(); ++i) largest = std::max(largest, std::abs(mix[i] - mix[i - 2]));
      return largest;
    };
    const float usual = largestStep(Hear(59 / 60.0f));
    EXPECT_LT(largestStep(Hear(2 / 60.0f)), 2 * usual);
    for (int frame = 0; frame < 180; ++frame) ASSERT_GT(Peak(1 / 60.0f), 0.01f);
  }
}

// A second of a steady tone, which loops seamlessly: any change in its level is the mixer's.
std::string ToneWav(float amplitude) {
  constexpr int kRate = 44100;
  // A whole number of cycles, each exactly 100 samples long, makes the last sample lead into the
  // first.
  constexpr double kCycles = 441;
  const auto field = [](std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
  };
  std::string wav = "RIFF";
  // The 36 covers what follows this field besides the samples: 4 bytes for WAVE, 24 for the fmt
  // chunk and 8 for the data header.
  field(wav, 36 + 2 * kRate, 4);
  wav += "WAVEfmt ";
  for (const auto& [value, width] : {std::pair(16, 4), {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}}) {
    field(wav, static_cast<std::uint32_t>(value), width);
  }
  wav += "data";
  field(wav, 2 * kRate, 4);
  for (int i = 0; i < kRate; ++i) {
    const double sample = amplitude * std::sin(2 * std::numbers::pi * kCycles * i / kRate);
    field(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767))), 2);
  }
  return wav;
}

TEST_F(AudioTest, EveryWayOfEndingASoundRampsItDownInsteadOfCuttingIt) {
  WriteAsset("Tone.wav", ToneWav(0.5f));
  // The last two endings are the same call; the name decides below whether the sound is begun by
  // Play or by PlayOneShot.
  const std::pair<const char*, std::function<void(AudioSource&)>> endings[] = {
      {"stopped", [](AudioSource& source) { source.Stop(); }},
      {"paused", [](AudioSource& source) { source.Pause(); }},
      {"deactivated", [](AudioSource& source) { source.Owner().SetActive(false); }},
      {"destroyed", [](AudioSource& source) { source.Owner().Destroy(); }},
      {"one-shot destroyed", [](AudioSource& source) { source.Owner().Destroy(); }},
  };
  InstallAudio(engine, AudioOutput::Loopback);
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    AudioSource& source = *Make("AudioSource: {clip: Tone, loop: true}").Get<AudioSource>();
    std::string_view(name).starts_with("one-shot") ? source.PlayOneShot(source.clip) : source.Play();
    const float before = Peak(0.5f);
    end(source);

    // The tone's level in each millisecond of the next two frames falls from where it was to nothing. A cut would
    // drop it all within a millisecond; a ramp of a few takes no more than a third of it in any one.
    const std::vector<float> mix = Hear(2 / 60.0f);
    std::vector<float> levels;
    for (std::size_t at = 0; at + 88 <= mix.size(); at += 88) {  // a millisecond of left and right samples
      float level = 0;
      for (std::size_t i = at; i < at + 88; ++i) level = std::max(level, std::abs(mix[i]));
      levels.push_back(level);
    }
    EXPECT_GT(levels.front(), 0.8f * before);
    // The tone peaks every 50 samples and a window has 44, so it can miss a peak by up to 3
    // samples, where a steady tone reads cos(0.19) = 0.98 of its level. The margin of 0.02 allows
    // for that.
    for (std::size_t i = 1; i < levels.size(); ++i) {
      EXPECT_THAT(levels[i], AllOf(Gt(levels[i - 1] - 0.35f * before), Lt(levels[i - 1] + 0.02f * before)))
          << i << " ms in";
    }
    EXPECT_LT(levels.back(), 0.001f);
    EXPECT_LT(Peak(0.1f), 0.001f);
  }
}

TEST_F(AudioTest, ABrokenClipIsAContentError) {
  const std::string whole = Use<Assets>().Bytes("Audio/Effects/Click", ".wav");
  for (const std::string& bytes : {std::string("RIFF"), whole.substr(0, whole.size() / 2)}) {
    WriteAsset("Broken.wav", bytes);
    EXPECT_THROW(LoadAsset<AudioClip>("Broken"), ContentError);
  }
}

}  // namespace
}  // namespace engine
