#pragma once

#include <span>
#include <vector>

namespace playtest {

// Loudness as broadcasters and stores measure it: K-weighted, in LUFS, and peaks between the samples, in dBTP. Samples
// are a stereo recording, left and right in turn, full scale 1.

// The two filters of the K-weighting, as biquads in direct form: y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct Biquad {
  double b0, b1, b2, a1, a2;
};
struct KWeighting {
  Biquad shelf;     // the head's boost of the highs
  Biquad highPass;  // what the ear hardly hears below 40 Hz
};
KWeighting KWeightingAt(int rate);

// Of the whole recording, gated as a programme is: 400 ms blocks, 100 ms apart, with the silent ones (under -70 LUFS)
// left out and then those 10 LU under the rest. -inf when nothing is left.
double IntegratedLoudness(std::span<const float> stereo, int rate);

// Of every stretch of that length, `hop` apart, ungated: a sound's loudest 100 ms is the most of these at 0.1 s.
std::vector<double> WindowLoudness(std::span<const float> stereo, int rate, double seconds, double hop);

// The highest peak of either channel between its samples, found at four times the rate, in dB of full scale.
double TruePeak(std::span<const float> stereo);

// The value that this fraction of them stays under, 0.5 for the median; none of an empty list.
double Percentile(std::vector<double> values, double fraction);

}  // namespace playtest
