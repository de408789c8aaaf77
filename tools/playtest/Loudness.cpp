/*
 * Turns interleaved stereo samples into loudness and peak figures. Both loudness measures take the
 * same path: the channels are K-weighted, their power is added up into running sums, and the mean
 * power of any window is then the difference of two sums divided by its length. The integrated
 * figure gates those windows, while the windowed one gives them all. The true peak goes its own
 * way, from the unweighted samples. Nothing is kept from one call to the next, and silence comes
 * out as minus infinity.
 */
#include "playtest/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace playtest {

namespace {

constexpr double kOffset = -0.691;  // so that a 1 kHz tone at full scale in one channel is -3.01 LUFS
constexpr double kSilence = -70;
constexpr double kRelativeGate = -10;
constexpr double kBlockSeconds = 0.4;
constexpr double kBlockHop = 0.1;

// A mean square of 0.01 gives -0.691 - 20 = -20.691. Zero power is caught before the logarithm.
double Lufs(double meanSquare) {
  return meanSquare > 0 ? kOffset + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

// Remembers the last two inputs and outputs, so samples must come in order and each channel needs
// a filter of its own.
class Filter {
 public:
  explicit Filter(const Biquad& b) : b_(b) {}
  double operator()(double x) {
    const double y = b_.b0 * x + b_.b1 * x1_ + b_.b2 * x2_ - b_.a1 * y1_ - b_.a2 * y2_;
    // The old x1_ moves to x2_ as x takes its place; the next line does the same for the outputs.
    x2_ = std::exchange(x1_, x);
    y2_ = std::exchange(y1_, y);
    return y;
  }

 private:
  Biquad b_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The running sums of the K-weighted power of both channels, one more than there are stereo frames.
std::vector<double> PowerSums(std::span<const float> stereo, int rate) {
  const KWeighting k = KWeightingAt(rate);
  Filter left[] = {Filter(k.shelf), Filter(k.highPass)};
  Filter right[] = {Filter(k.shelf), Filter(k.highPass)};
  std::vector<double> sums{0};
  sums.reserve(stereo.size() / 2 + 1);
  // An unpaired sample at the end is left out.
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double l = left[1](left[0](stereo[i]));
    const double r = right[1](right[0](stereo[i + 1]));
    // The channels are added, not averaged, so the same tone in both reads 3 dB louder than in
    // one.
    sums.push_back(sums.back() + l * l + r * r);
  }
  return sums;
}

// Only whole windows count. Ten frames make eleven sums, so a length of 4 and a hop of 3 give
// windows at 0, 3 and 6. A recording shorter than the window gives an empty list, and so does a
// hop of 0, which would otherwise loop forever.
std::vector<double> MeanPowers(const std::vector<double>& sums, std::size_t length, std::size_t hop) {
  std::vector<double> powers;
  for (std::size_t start = 0; hop > 0 && start + length < sums.size(); start += hop) {
    powers.push_back((sums[start + length] - sums[start]) / static_cast<double>(length));
  }
  return powers;
}

// Rounded, because a product such as 0.1 times the rate may fall just under the whole number.
std::size_t Frames(double seconds, int rate) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

}  // namespace

// The filters are set by their corner, gain and width, and made for the rate by the bilinear transform; at 48 kHz
// they come to the published coefficients.
KWeighting KWeightingAt(int rate) {
  constexpr double kShelfHz = 1681.974450955533;
  constexpr double kShelfDb = 3.999843853973347;
  constexpr double kShelfQ = 0.7071752369554196;
  constexpr double kHighPassHz = 38.13547087602444;
  constexpr double kHighPassQ = 0.5003270373238773;

  KWeighting k{};
  // The tangent makes up for the bilinear transform's bending of frequencies, so the corner stays
  // in place at each rate. The rate must be over twice the corner.
  double w = std::tan(std::numbers::pi * kShelfHz / rate);
  // The shelf's gain as an amplitude, about 1.585 for 4 dB; vb is nearly its square root, about
  // 1.26.
  const double vh = std::pow(10, kShelfDb / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + w / kShelfQ + w * w;
  k.shelf = {(vh + vb * w / kShelfQ + w * w) / a0, 2 * (w * w - vh) / a0, (vh - vb * w / kShelfQ + w * w) / a0,
             2 * (w * w - 1) / a0, (1 - w / kShelfQ + w * w) / a0};

  w = std::tan(std::numbers::pi * kHighPassHz / rate);
  a0 = 1 + w / kHighPassQ + w * w;
  // The numerator adds up to 0, so a constant offset in the recording adds no lasting power.
  k.highPass = {1, -2, 1, 2 * (w * w - 1) / a0, (1 - w / kHighPassQ + w * w) / a0};
  return k;
}

double IntegratedLoudness(std::span<const float> stereo, int rate) {
  std::vector<double> blocks =
      MeanPowers(PowerSums(stereo, rate), Frames(kBlockSeconds, rate), Frames(kBlockHop, rate));
  const auto gated = [&blocks](double threshold) {
    double sum = 0;
    int count = 0;
    for (const double power : blocks) {
      if (Lufs(power) > threshold) sum += power, ++count;
    }
    return count ? Lufs(sum / count) : -std::numeric_limits<double>::infinity();
  };
  // The inner pass sets the threshold for the outer. With blocks at -20, -45 and -80, the inner
  // drops -80 and averages the powers of the others to about -23; the outer then keeps what is
  // over -33, which leaves -20.
  return gated(gated(kSilence) + kRelativeGate);
}

std::vector<double> WindowLoudness(std::span<const float> stereo, int rate, double seconds, double hop) {
  std::vector<double> windows = MeanPowers(PowerSums(stereo, rate), Frames(seconds, rate), Frames(hop, rate));
  for (double& window : windows) window = Lufs(window);
  return windows;
}

// Each of the three points between two samples is a windowed sinc over the eight samples on either side.
double TruePeak(std::span<const float> stereo) {
  constexpr int kFactor = 4;
  constexpr int kReach = 8;
  std::array<std::array<double, 2 * kReach>, kFactor> taps{};
  // Phase 0 is the sample itself, so its row stays unused.
  for (int phase = 1; phase < kFactor; ++phase) {
    double sum = 0;
    for (int j = 0; j < 2 * kReach; ++j) {
      // Never a whole number, as phase / 4 is a fraction, so the sinc below does not divide by
      // zero.
      const double t = static_cast<double>(phase) / kFactor - (j - kReach + 1);  // from the point, in samples
      const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kReach);
      sum += taps[phase][j] = sinc * window;
    }
    // Scaled to add up to 1, so that a steady level keeps its height between samples.
    for (double& tap : taps[phase]) tap /= sum;
  }

  double peak = 0;
  const auto frames = static_cast<std::ptrdiff_t>(stereo.size() / 2);
  for (int channel = 0; channel < 2; ++channel) {
    const auto sample = [&](std::ptrdiff_t frame) {
      // Silence is assumed beyond both ends, which lets the taps reach past them.
      return frame >= 0 && frame < frames ? static_cast<double>(stereo[2 * frame + channel]) : 0.0;
    };
    for (std::ptrdiff_t n = 0; n < frames; ++n) {
      peak = std::max(peak, std::abs(sample(n)));
      for (int phase = 1; phase < kFactor; ++phase) {
        double point = 0;
        for (int j = 0; j < 2 * kReach; ++j) point += taps[phase][j] * sample(n + j - kReach + 1);
        peak = std::max(peak, std::abs(point));
      }
    }
  }
  return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

// Takes its own copy, because nth_element reorders it. The index is rounded: 0.9 of ten values is
// 8.1, so the ninth smallest, and 1 gives the greatest. The fraction must lie from 0 to 1.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) throw std::invalid_argument("a percentile of nothing");
  const auto at = static_cast<std::ptrdiff_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
  std::ranges::nth_element(values, values.begin() + at);
  return values[static_cast<std::size_t>(at)];
}

}  // namespace playtest
