#pragma once

#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

struct BoundEvent {
  float time = 0;
  BoundMethod method;
  Value argument;
};

std::vector<BoundEvent> BindEvents(const std::vector<ClipEvent>& events, const Object& object);  // throws ContentError

// A place in a clip, which calls each event that it passes.
class Playhead {
 public:
  void Rewind();

  void Advance(float seconds) { seconds_ += std::max(seconds, 0.0f); }
  float TimeIn(const Clip& clip) const;

  // Those passed since the last call. Stops short when one of them rewinds it.
  void CallEvents(const Clip& clip, const std::vector<BoundEvent>& events);

  bool HasEnded() const { return ended_; }  // at least once
  bool OwesEvents(const std::vector<BoundEvent>& events) const { return !ended_ && nextEvent_ < events.size(); }

 private:
  float seconds_ = 0;
  std::size_t nextEvent_ = 0;
  bool ended_ = false;
  unsigned rewinds_ = 0;
};

}  // namespace engine
