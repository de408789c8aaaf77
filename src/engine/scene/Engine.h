#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/System.h"

namespace engine {

class World;

struct EngineConfig {
  std::vector<std::filesystem::path> assetFolders;  // searched in order
  std::filesystem::path dataFolder;
  std::string version;
  std::uint64_t seed = 0;
};

namespace detail {
template <class T>
inline T* installed = nullptr;

[[noreturn]] void ThrowMissingSystem(const std::type_info& type);
}  // namespace detail

// The system that the engine holds under the type T.
template <class T>
T& Use() {
  if (!detail::installed<T>) detail::ThrowMissingSystem(typeid(T));
  return *detail::installed<T>;
}

// Owns the world and the systems and runs their frames. There is one at a time.
class Engine {
 public:
  // Starts with an empty world and the systems Assets, Scenes, RoutineRunner and TweenRunner.
  Engine(Platform& platform, EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // Systems of one phase run in the order in which they were installed, and are destroyed in the reverse.
  template <class T>
  T& Install(std::unique_ptr<T> system) {
    detail::installed<T> = system.get();
    systems_.push_back({std::move(system), [] { detail::installed<T> = nullptr; }});
    return *detail::installed<T>;
  }

  // Everything of a frame but drawing. While the application is paused it only listens for events.
  void RunFrame(float seconds);

  Platform& Device() const { return platform_; }
  const EngineConfig& Config() const { return config_; }
  std::span<const PlatformEvent> Events() const { return events_; }  // of this frame
  bool IsPaused() const { return paused_; }
  bool WantsToQuit() const { return quitting_; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  struct Installed {
    std::unique_ptr<System> system;
    void (*forget)();
  };

  void ReadEvents();
  void SetPaused(bool paused);
  void Run(Phase phase);
  void RunFixedSteps();

  Platform& platform_;
  EngineConfig config_;
  std::vector<Installed> systems_;
  std::unique_ptr<World> world_;
  std::vector<PlatformEvent> events_;
  double unsimulatedSeconds_ = 0;
  int targetFrameRate_ = 60;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
