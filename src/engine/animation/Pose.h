#pragma once

#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

// The properties that clips key on one object and below it. Each is taken from the game when a clip first keys it, and
// handed back at its rest value when none does any more.
class Pose {
 public:
  using Binding = std::vector<int>;  // the slot of each track of a clip; -1 for an optional joint that is not there

  Binding Bind(const Clip& clip, Object& root);  // throws ContentError

  // What the clip keys goes from its present value to whatever is asked of it next over that time.
  void Fade(const Binding& binding, float seconds);

  // A frame's work: Sample each clip, later ones overriding, then Apply.
  void Sample(const Clip& clip, const Binding& binding, float time);
  void Apply(const Object& root, float seconds);

  void Rest(const Object& root);

 private:
  struct Slot {
    Ref<Object> joint;
    Ref<Component> component;
    const Field* field = nullptr;
    Track::Property property = Track::Property::Rotation;
    bool isSwitch = false;
    bool held = false;   // `rest` and `shown` are valid
    bool keyed = false;  // `key` was sampled in this frame
    float fadeLeft = 0;
    float fadeSeconds = 0;
    Vec4 key{0}, rest{0}, shown{0}, fadeFrom{0};

    Vec4 Read() const;
    Vec4 Keyed() const;
    Vec4 Faded(const Vec4& target) const;
    void Write(const Vec4& value) const;
  };

  int SlotFor(const Track& track, Object& root);

  std::vector<Slot> slots_;
};

}  // namespace engine
