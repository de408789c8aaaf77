#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "playtest/Loudness.h"

using namespace playtest;

namespace {

using testing::DoubleNear;

constexpr int kRate = 44100;

// Seconds of a tone, left and right samples in turn.
std::vector<float> Tone(double seconds, double hz, double left, double right, double phase = 0) {
  std::vector<float> samples;
  for (long i = 0; i < std::lround(seconds * kRate); ++i) {
    const double wave = std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate + phase);
    samples.push_back(static_cast<float>(left * wave));
    samples.push_back(static_cast<float>(right * wave));
  }
  return samples;
}

TEST(Loudness, TheWeightingComesToThePublishedFiltersAt48kHz) {
  const KWeighting k = KWeightingAt(48000);
  const auto near = [](double expected) { return DoubleNear(expected, 1e-8); };
  EXPECT_THAT(k.shelf.b0, near(1.53512485958697));
  EXPECT_THAT(k.shelf.b1, near(-2.69169618940638));
  EXPECT_THAT(k.shelf.b2, near(1.19839281085285));
  EXPECT_THAT(k.shelf.a1, near(-1.69065929318241));
  EXPECT_THAT(k.shelf.a2, near(0.73248077421585));
  EXPECT_THAT(k.highPass.a1, near(-1.99004745483398));
  EXPECT_THAT(k.highPass.a2, near(0.99007225036621));
}

// A 997 Hz tone at -20 dBFS in both channels is -20 LUFS; in one, 3 LU less. The weighting passes it nearly as it is.
TEST(Loudness, ATonesLoudnessIsItsLevelSummedOverTheChannels) {
  const struct {
    double left, right, lufs;
  } cases[] = {{0.1, 0.1, -20.0}, {0.1, 0, -23.01}, {1, 1, 0.0}, {0.01, 0.01, -40.0}};
  for (const auto& [left, right, lufs] : cases) {
    SCOPED_TRACE(testing::Message() << left << " and " << right);
    const std::vector<float> tone = Tone(3, 997, left, right);
    EXPECT_THAT(IntegratedLoudness(tone, kRate), DoubleNear(lufs, 0.05));
    const std::vector<double> stretches = WindowLoudness(tone, kRate, 0.1, 0.01);
    EXPECT_THAT(stretches, testing::SizeIs(291));
    EXPECT_THAT(Percentile(stretches, 0.5), DoubleNear(lufs, 0.05));
  }
  // Low rumble counts for little, and the highs for more.
  EXPECT_LT(IntegratedLoudness(Tone(3, 30, 0.1, 0.1), kRate), -22);
  EXPECT_GT(IntegratedLoudness(Tone(3, 4000, 0.1, 0.1), kRate), -17);
}

TEST(Loudness, TheWholeLeavesOutSilenceAndWhatIsFarQuieterThanTheRest) {
  std::vector<float> programme = Tone(5, 997, 0.1, 0.1);
  const std::vector<float> quiet = Tone(5, 997, 0.001, 0.001);  // 40 LU under it
  programme.insert(programme.end(), quiet.begin(), quiet.end());
  programme.resize(3 * programme.size(), 0);
  EXPECT_THAT(IntegratedLoudness(programme, kRate), DoubleNear(-20, 0.2));  // a few blocks straddle the two
  EXPECT_EQ(IntegratedLoudness(std::vector<float>(kRate * 2, 0), kRate), -std::numeric_limits<double>::infinity());

  const std::vector<float> halves = [] {  // 6 LU apart: both count
    std::vector<float> both = Tone(5, 997, 0.1, 0.1);
    const std::vector<float> half = Tone(5, 997, 0.05, 0.05);
    both.insert(both.end(), half.begin(), half.end());
    return both;
  }();
  EXPECT_THAT(IntegratedLoudness(halves, kRate), DoubleNear(10 * std::log10((0.01 + 0.0025) / 2), 0.1));
}

// A tone at a quarter of the rate, sampled 45 degrees off its crests, has no sample within 3 dB of its peak.
TEST(Loudness, TheTruePeakIsFoundBetweenTheSamples) {
  const std::vector<float> tone = Tone(1, kRate / 4.0, 0.5, 0.25, std::numbers::pi / 4);
  EXPECT_THAT(*std::ranges::max_element(tone), testing::FloatNear(0.5f * std::numbers::sqrt2_v<float> / 2, 1e-4f));
  EXPECT_THAT(TruePeak(tone), DoubleNear(20 * std::log10(0.5), 0.2));
  EXPECT_THAT(TruePeak(Tone(1, 997, 0.1, 0.2)), DoubleNear(20 * std::log10(0.2), 0.05));
  EXPECT_EQ(TruePeak(std::vector<float>(100, 0)), -std::numeric_limits<double>::infinity());
}

}  // namespace
