#pragma once

namespace engine {

// The steps of a frame that belong to systems, in order. Components' first frames come after Answers, their
// OnFixedStep before each Physics, and their OnFrame before Routines.
enum class Phase {
  Input,
  Answers,  // what outside services have replied
  Physics,  // once per fixed step, contacts included
  Routines,
  Tweens,
  Navigation,
  Animation,
  Cameras,
  Effects,  // what only follows the game: particles, trails, layout, sound. Destruction and scene change come next
  Flush,
};

// A part of the engine, or an outside service, of which there is one. Reached with Use<T>(); outlives every object.
class System {
 public:
  virtual ~System() = default;

  virtual void Run(Phase /*phase*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
