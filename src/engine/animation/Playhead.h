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

  // Stops short when an event rewinds it.
  void Advance(const Clip& clip, const std::vector<BoundEvent>& events, float seconds);

  float Seconds() const { return seconds_; }
  bool HasEnded() const { return ended_; }  // at least once
  bool OwesEvents(const std::vector<BoundEvent>& events) const { return !ended_ && nextEvent_ < events.size(); }

 private:
  float seconds_ = 0;
  std::size_t nextEvent_ = 0;
  bool ended_ = false;
  unsigned rewinds_ = 0;
};

}  // namespace engine
