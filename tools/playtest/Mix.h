#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Driver.h"

namespace playtest {

// What the player hears, recorded from the loopback output of a driver's game: after each frame that the driver plays,
// the frame's 1/60 s of the mix, as left and right samples in turn.
class Recorder {
 public:
  explicit Recorder(Driver& driver);
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder();

  std::vector<float> Take();  // what was heard since last taken
  const std::vector<float>& Heard() const { return samples_; }
  std::vector<std::size_t> TakeSceneChanges();  // where in what was heard a scene gave way to the next

 private:
  Driver& driver_;
  std::vector<float> samples_;
  std::vector<std::size_t> changes_;
  int scene_;
};

struct MusicFigures {
  double integrated;    // LUFS
  double median;        // of its 100 ms stretches, LUFS
  double loudestTenth;  // what nine tenths of those stay under
  double truePeak;      // dBTP
};
MusicFigures MeasureMusic(std::span<const float> stereo);

// LUFS of its loudest 100 ms.
double LoudestStretch(std::span<const float> stereo);

// The scene's tune for its whole length, with whatever else sounds meanwhile.
std::vector<float> HearTheTune(Driver& driver, Recorder& recorder);

// Each sound in the scene's sound player alone, as it plays it (at its entry's volume and on its source), with the
// music held: the clip's name and what was heard until it had died away.
std::vector<std::pair<std::string, std::vector<float>>> HearEachSound(Driver& driver, Recorder& recorder);

// How a scene change ends what was sounding: its level in the 10 ms before the change, and how many whole milliseconds
// from the change it stays above a tenth of that. A sound cut off where it stands, a broadband tick, lasts none.
struct SoundTail {
  double levelBefore;  // dBFS
  int milliseconds;
};
SoundTail MeasureEnding(std::span<const float> stereo, std::size_t at);

}  // namespace playtest
