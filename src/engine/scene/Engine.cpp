/*
 * Runs the game frame by frame over a world and a list of systems, both owned here. The
 * constructor installs the basic systems before it makes the world, and the destructor goes the
 * other way. RunFrame reads events, advances time and takes systems and world through a fixed
 * order of phases; within a phase, systems run as they were installed.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Assets.h"
#include "engine/content/TypeNames.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

void detail::ThrowMissingSystem(const std::type_info& type) {
  throw std::logic_error("the engine has no " + ClassName(type));
}

Engine::Engine(Platform& platform, EngineConfig config) : platform_(platform), config_(std::move(config)) {
  if (currentEngine) throw std::logic_error("there is an engine already");
  Time::Reset();
  Random::Seed(config_.seed);
  Install(std::make_unique<Assets>(config_.assetFolders));
  Install(std::make_unique<Scenes>());
  Install(std::make_unique<RoutineRunner>());
  Install(std::make_unique<TweenRunner>());
  world_ = std::make_unique<World>();
  // Set last, so that a constructor that throws leaves no current engine behind. Until here
  // Current() throws.
  currentEngine = this;
}

Engine::~Engine() {
  // The world goes while the systems are still installed, so that destructors of objects and
  // components can still Use them.
  world_.reset();
  for (; !systems_.empty(); systems_.pop_back()) {
    systems_.back().system.reset();
    systems_.back().forget();
  }
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("there is no engine");
  return *currentEngine;
}

void Engine::RunFrame(float seconds) {
  ReadEvents();
  if (paused_) return;
  Time::Advance(seconds);
  Run(Phase::Input);
  Run(Phase::Answers);
  // Ahead of the fixed steps, since OnFirstFrame must precede a component's first OnFixedStep too.
  world_->RunFirstFrames();
  RunFixedSteps();
  world_->RunFrame();
  for (const Phase phase :
       {Phase::Routines, Phase::Tweens, Phase::Navigation, Phase::Animation, Phase::Cameras, Phase::Effects}) {
    Run(phase);
  }
  world_->DestroyCondemned();
  Use<Scenes>().ChangeIfDue();
  Run(Phase::Flush);
  events_.clear();
}

// Events are kept until a frame has run, so that a finger lifted during a pause is not missed.
void Engine::ReadEvents() {
  for (PlatformEvent& event : platform_.PollEvents()) {
    switch (event.kind) {
      case PlatformEvent::Kind::Pause: SetPaused(true); break;
      case PlatformEvent::Kind::Resume: SetPaused(false); break;
      case PlatformEvent::Kind::Quit: quitting_ = true; break;
      default: events_.push_back(std::move(event));
    }
  }
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_->AnnouncePause(paused);
  for (const Installed& installed : systems_) installed.system->OnApplicationPause(paused);
  Log::Debug("{}", paused ? "Paused" : "Going on");  // once all is done: a pause has waited for the store by then
}

void Engine::Run(Phase phase) {
  for (const Installed& installed : systems_) installed.system->Run(phase);
}

void Engine::RunFixedSteps() {
  unsimulatedSeconds_ += Time::Delta();
  // A frame may run several steps or none and carries the rest over: if the step were 0.02, a
  // delta of 0.05 would run two and leave 0.01. The slack keeps a rounding error from putting off
  // a step that is due.
  for (; unsimulatedSeconds_ + Time::kSlack >= Time::kFixedStep; unsimulatedSeconds_ -= Time::kFixedStep) {
    world_->RunFixedStep();
    Run(Phase::Physics);
  }
}

}  // namespace engine
