#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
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

  void Run(Phase phase) override;
  void OnApplicationPause(bool paused) override;

 private:
  friend class AudioSource;
  class Device;

  std::unique_ptr<Device> device_;
  Roster<AudioSource> sources_;
};

void InstallAudio(Engine& engine, AudioOutput output);

}  // namespace engine
