#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"

namespace engine {

class Engine;

enum class AudioOutput {
  None,
  Speakers,  // the same as None where there are none
  Loopback,  // the mix goes to whoever calls Mixer::Listen
};

// Keeps the audio sources' time and mixes what they play, behind a limiter.
class Mixer : public System {
 public:
  static constexpr int kLoopbackRate = 44100;  // frames a second

  explicit Mixer(AudioOutput output);
  ~Mixer() override;

  bool IsOpen() const { return device_ != nullptr; }

  // The next stretch of the loopback mix, as left and right samples in turn; full scale is 1.
  std::vector<float> Listen(double seconds);

  // Takes a voice that has stopped sounding, and lets it fade out over a stretch of the mix before it goes, so that it
  // ends on a ramp instead of a step. The mix changes a voice's gain smoothly over the stretch that it renders next.
  void Retire(std::unique_ptr<Voice> voice);

  void Run(Phase phase) override;
  void OnApplicationPause(bool paused) override;

 private:
  friend class AudioSource;
  class Device;

  struct Fading {
    std::unique_ptr<Voice> voice;
    int framesLeft;
  };
  static constexpr int kFadeFrames = 2;  // a frame for the ramp, and one for a device that mixes late

  std::unique_ptr<Device> device_;
  Roster<AudioSource> sources_;
  std::vector<Fading> fading_;  // let go before the device
};

void InstallAudio(Engine& engine, AudioOutput output);

}  // namespace engine
