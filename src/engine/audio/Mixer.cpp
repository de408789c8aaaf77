/*
 * Opens an OpenAL output, real or loopback, and drives the audio sources from the engine's phases.
 * Source time passes in the Input phase even with no device; voices are brought up to date in the
 * Effects phase, and only with a device open. Retired voices wait in a list until their fade has
 * been mixed.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/content/Schema.h"

namespace engine {
namespace {

// Where there is no sound card, every back end that is tried complains on standard error, and none can be asked not to.
class HushedConsole {
 public:
  // Works on the descriptor itself, so that it also catches libraries that write past the C and
  // C++ streams.
  HushedConsole() : console_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  HushedConsole(const HushedConsole&) = delete;
  HushedConsole& operator=(const HushedConsole&) = delete;
  ~HushedConsole() {
    dup2(console_, STDERR_FILENO);
    close(console_);
  }

 private:
  int console_;
};

// Pairs of attribute and value, closed by a single 0. Listen relies on the loopback format set
// here: stereo floats at kLoopbackRate.
std::vector<ALCint> ContextSettings(AudioOutput output) {
  std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (output == AudioOutput::Loopback) {
    settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, Mixer::kLoopbackRate});
  }
  settings.push_back(0);
  return settings;
}

}  // namespace

class Mixer::Device {
 public:
  explicit Device(AudioOutput kind) : output(kind) {
    const HushedConsole hushed;
    handle = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    // Either step can fail; a null context is what tells the mixer that it has no output.
    if (handle) context = alcCreateContext(handle, ContextSettings(output).data());
    alcMakeContextCurrent(context);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // The order matters: a device closes only once it has no context left.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (handle) alcCloseDevice(handle);
  }

  AudioOutput output;
  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

Mixer::Mixer(AudioOutput output) {
  if (output == AudioOutput::None) return;
  device_ = std::make_unique<Device>(output);
  if (device_->context) return;
  device_.reset();
  Log::Debug("There is no sound device, so the game is silent");
}

Mixer::~Mixer() = default;

std::vector<float> Mixer::Listen(double seconds) {
  if (!device_ || device_->output != AudioOutput::Loopback) throw std::logic_error("the mixer has no loopback");
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
  // Two samples a frame: 0.5 s makes 22050 frames and 44100 floats.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_->handle, samples.data(), frames);
  return samples;
}

void Mixer::Run(Phase phase) {
  if (phase == Phase::Input) sources_.ForEach([](AudioSource& source) { source.PassTime(); });
  if (phase != Phase::Effects || !IsOpen()) return;
  sources_.ForEach([](AudioSource& source) { source.UpdateVoices(false); });
  // A voice retired with 2 counts down 1, 0, -1 and goes at the third pass; destroying it sooner
  // would cut its ramp short.
  std::erase_if(fading_, [](Fading& fading) { return --fading.framesLeft < 0; });
}

void Mixer::Retire(std::unique_ptr<Voice> voice) {
  if (!voice) return;
  voice->FadeOut();
  fading_.push_back({std::move(voice), kFadeFrames});
}

void Mixer::OnApplicationPause(bool paused) {
  if (!IsOpen()) return;
  sources_.ForEach([paused](AudioSource& source) { source.UpdateVoices(paused); });
  // A loopback needs no halt, as it renders only inside Listen.
  if (device_->output == AudioOutput::Speakers) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle);
}

void InstallAudio(Engine& engine, AudioOutput output) {
  Register<AudioSource>();
  engine.Install(std::make_unique<Mixer>(output));
}

}  // namespace engine
