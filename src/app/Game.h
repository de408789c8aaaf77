#pragma once

#include <filesystem>
#include <functional>

#include "core/Prelude.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Engine.h"
#include "services/remote/Analytics.h"

namespace app {

struct GameOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;  // empty for the built defaults
  std::uint64_t seed = 0;
  engine::AudioOutput audio = engine::AudioOutput::None;
  std::function<void(const AnalyticsEvent&)> onAnalyticsEvent;  // sees each event as it is sent
};

// The one place where the engine, the services and the game are put together. It opens no scene.
class Game {
 public:
  // Throws, with one clear line, when the game cannot start.
  Game(engine::Platform& platform, const GameOptions& options);

  static const char* Version();

  engine::Engine& GetEngine() { return engine_; }

 private:
  engine::Engine engine_;
};

}  // namespace app
