#pragma once

#include <deque>

#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace engine {

// Advances tweens, oldest first.
class TweenRunner : public System {
 public:
  struct Track {
    std::uint64_t id;
    Ref<Component> owner;
    Ref<Entity> target;
    float seconds;
    std::function<void(float)> step;
    std::function<void()> onComplete;
    double elapsed = 0;  // below 0 during the delay
    Ease ease = Ease::Linear;
    Tween::Loop loop = Tween::Loop::Once;
    bool unscaled = false;
    bool ended = false;

    bool IsLive() const { return !ended && owner && target; }
  };

  Tween Add(Component* owner, Entity* target, float seconds, std::function<void(float)> step);
  Track* Find(std::uint64_t id);  // null once it has ended
  void CancelAll(const Entity& target);
  void Run(Phase phase) override;

 private:
  static void Advance(Track& track);

  std::deque<Track> tracks_;  // by rising id; a deque, because a callback may start another tween
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
