#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

// The states that an Animator can be in and the ways between them. See docs/simulation.md.
struct Controller {
  static constexpr int kNone = -1;

  struct Parameter {
    enum class Kind { Float, Bool, Trigger };

    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
  };

  // Holds while the parameter is above (or below) the threshold; a set switch counts as 1.
  struct Condition {
    int parameter = 0;
    bool above = true;
    float threshold = 0.5f;
  };

  struct Transition {
    int target = 0;
    std::vector<Condition> conditions;  // all must hold
    bool triggered = false;             // one of them is a trigger
  };

  struct State {
    static void Describe(Schema<State>& schema);

    Asset<Clip> clip;  // may be null: the state then keys nothing
    float speed = 1;
    float fade = 0.1f;         // seconds of the cross-fade into it
    bool final = false;        // no transition leaves it, and those into it come first
    std::optional<bool> wait;  // the state before it calls its events first; unless given, only when it follows itself
    Value speedBy, on, to, then, addedEvents;  // as written

    std::string name;
    std::string clipName;
    int layer = 0;
    int speedParameter = kNone;
    int next = kNone;  // at the clip's end
    std::vector<Transition> transitions;
    std::vector<ClipEvent> events;  // the clip's and its own
  };

  struct Layer {
    int firstState = 0;
    std::vector<Transition> fromAnyState;
  };

  static void Describe(Schema<Controller>& schema);
  void Finish(const Value& source);

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;  // of all layers
  std::vector<Layer> layers;  // a later one overrides the earlier where its clip has tracks

 private:
  void AddLayer(const Value& written);
  void Link(int index);
  int StateOfLayer(const std::string& name, int layer, const Value& where) const;
  void AddTransitions(int target, const Value& alternatives, std::vector<Transition>& transitions) const;

  Value writtenParameters_, writtenStates_, writtenLayers_;
};

}  // namespace engine
