/*
 * Runs a controller's layered state machine and turns it into a pose. Binding fills states_,
 * layers_ and parameters_ in the order of the controller's own lists, and the rest of the code
 * relies on sharing their indices. In a frame, Advance takes transitions, moves the playheads,
 * samples the clips and applies the pose, while CallEvents is a separate, later step. The setters
 * just write to parameters_, which the next Advance reads, whereas CrossFade changes the state at
 * once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

using Kind = Controller::Parameter::Kind;

constexpr int kNone = Controller::kNone;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  FIELDS(schema, controller, unscaled);
  schema.Readout<&Animator::StateName>("state");
  schema.Shorthand("controller");
}

void Animator::OnBound() {
  if (!controller) return;
  for (const Controller::State& state : controller->states) {
    // A state without a clip still gets an entry, or the indices of states_ would no longer match
    // the controller's.
    states_.push_back(
        {state.clip ? pose_.Bind(*state.clip, Owner()) : Pose::Binding(), BindEvents(state.events, Owner())});
  }
  for (const Controller::Layer& layer : controller->layers) layers_.push_back({layer.firstState});
  for (const Controller::Parameter& parameter : controller->parameters) parameters_.push_back(parameter.initial);
}

void Animator::OnEnable() { Use<AnimationSystem>().animators.Join(this); }

void Animator::OnDisable() {
  if (!Owner().IsActive()) Reset();
}

void Animator::Reset() {
  // Enter also rewinds a layer that is in its first state already.
  for (std::size_t i = 0; i < layers_.size(); ++i) Enter(controller->layers[i].firstState, 0);
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (controller->parameters[i].kind != Kind::Float) parameters_[i] = controller->parameters[i].initial;
  }
  pose_.Rest(Owner());
}

int Animator::StateNamed(std::string_view name) const {
  const int state = controller ? controller->FindState(name) : kNone;
  if (state == kNone) Log::Error("{} has no animation state {}", Owner().Path(), name);
  return state;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const int index = StateNamed(state);
  // A state that is already playing is neither rewound nor faded again, so callers may ask for it
  // every frame.
  if (index != kNone && layers_[controller->states[index].layer].state != index) Enter(index, seconds);
}

void Animator::Enter(int state, float fadeSeconds) {
  Layer& layer = layers_[controller->states[state].layer];
  // The joints of both states are faded, those left behind as well as those taken up. This has to
  // precede the change of layer.state, which still names the old state here.
  pose_.Fade(states_[layer.state].tracks, fadeSeconds);
  pose_.Fade(states_[state].tracks, fadeSeconds);
  layer.state = state;
  layer.playhead.Rewind();
}

// Null for an unknown name and also for a parameter of another kind, so SetBool on a trigger does
// nothing.
float* Animator::Parameter(std::string_view name, Kind kind) {
  const int index = controller ? controller->FindParameter(name) : kNone;
  return index != kNone && controller->parameters[index].kind == kind ? &parameters_[index] : nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  if (float* trigger = Parameter(name, Kind::Trigger)) *trigger = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (float* trigger = Parameter(name, Kind::Trigger)) *trigger = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* flag = Parameter(name, Kind::Bool)) *flag = value ? 1 : 0;
}

void Animator::SetFloat(std::string_view name, float value, float dampingSeconds) {
  float* number = Parameter(name, Kind::Float);
  // The exponential makes the result independent of the frame rate. From 0 towards 10 with a
  // damping of 0.1 s, one frame of 0.1 s gives 6.3, and so do two of 0.05 s.
  if (number) *number = dampingSeconds > 0 ? glm::mix(value, *number, std::exp(-Seconds() / dampingSeconds)) : value;
}

// Unlike the setters this does not check the kind: a bool or a trigger reads as 0 or 1.
float Animator::GetFloat(std::string_view name) const {
  const int index = controller ? controller->FindParameter(name) : kNone;
  return index == kNone ? 0 : parameters_[index];
}

bool Animator::IsPlaying(std::string_view stateOrClip) const {
  return std::ranges::any_of(layers_, [&](const Layer& layer) {
    const Controller::State& state = controller->states[layer.state];
    return state.name == stateOrClip || state.clipName == stateOrClip;
  });
}

std::string Animator::StateName() const { return layers_.empty() ? "" : controller->states[layers_[0].state].name; }

void Animator::ShowAt(std::string_view state, float seconds) {
  const int index = StateNamed(state);
  if (index == kNone) return;
  SetEnabled(false);
  Enter(index, 0);
  layers_[controller->states[index].layer].playhead.Advance(seconds);
  // The other layers are sampled too, at the times their playheads have reached, so that the
  // preview shows the pose as a whole.
  for (const Layer& layer : layers_) SampleClip(layer);
  pose_.Apply(Owner(), 0);
}

float Animator::Seconds() const { return unscaled ? Time::RealDelta() : Time::Delta(); }

void Animator::Advance() {
  TakeTransitions();
  for (Layer& layer : layers_) {
    const Controller::State& state = controller->states[layer.state];
    // The parameter multiplies the state's own speed: 2 with a parameter of 0.5 runs at the normal
    // pace, and a parameter of 0 holds the clip still.
    const float factor = state.speedParameter == kNone ? 1 : parameters_[state.speedParameter];
    layer.playhead.Advance(Seconds() * state.speed * factor);
    SampleClip(layer);
  }
  pose_.Apply(Owner(), Seconds());
}

void Animator::SampleClip(const Layer& layer) {
  const Clip* clip = controller->states[layer.state].clip.get();
  if (clip) pose_.Sample(*clip, states_[layer.state].tracks, layer.playhead.TimeIn(*clip));
}

void Animator::CallEvents() {
  for (Layer& layer : layers_) {
    const Clip* clip = controller->states[layer.state].clip.get();
    // IsRunning is asked again for each layer, since an event of an earlier one may have switched
    // the animator off.
    if (clip && IsRunning()) layer.playhead.CallEvents(*clip, states_[layer.state].events);
  }
}

// Triggers are cleared last, since one may move several layers.
void Animator::TakeTransitions() {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Controller::State& state = controller->states[layers_[i].state];
    // No transition leads out of a final state; CrossFade and Reset still do.
    if (state.final) continue;
    if (const Controller::Transition* transition = ChooseTransition(i)) {
      for (const Controller::Condition& condition : transition->conditions) {
        if (controller->parameters[condition.parameter].kind == Kind::Trigger)
          usedTriggers_.push_back(condition.parameter);
      }
      Enter(transition->target, controller->states[transition->target].fade);
    } else if (state.next != kNone && (!state.clip || layers_[i].playhead.HasEnded())) {
      // Reached when no transition is open. A layer takes one step per call, so a chain of states
      // without clips moves on by one state a frame.
      Enter(state.next, controller->states[state.next].fade);
    }
  }
  for (const int trigger : usedTriggers_) parameters_[trigger] = 0;
  usedTriggers_.clear();
}

// Ways from any state are tried before the state's own, each list in order, and the first open one
// that leads to a different state wins. One that restarts the current state is returned if nothing
// else is open.
const Controller::Transition* Animator::ChooseTransition(std::size_t layer) const {
  const Layer& playing = layers_[layer];
  const Controller::Transition* again = nullptr;  // the last choice, or one busy trigger would shut out the others
  for (const auto* ways : {&controller->layers[layer].fromAnyState, &controller->states[playing.state].transitions}) {
    for (const Controller::Transition& transition : *ways) {
      if (!IsOpen(transition, playing)) continue;
      if (transition.target != playing.state) return &transition;
      again = &transition;
    }
  }
  return again;
}

bool Animator::IsOpen(const Controller::Transition& transition, const Layer& layer) const {
  for (const Controller::Condition& condition : transition.conditions) {
    const float value = parameters_[condition.parameter];
    // The threshold itself satisfies neither side: at exactly 1, both `speed > 1` and `speed < 1`
    // are closed.
    if (condition.above ? value <= condition.threshold : value >= condition.threshold) return false;
  }
  const bool again = transition.target == layer.state;
  // Without a trigger to use up, a condition that stays true would restart the state every frame.
  if (again && !transition.triggered) return false;
  // The target's `wait` decides whether the layer must first call the events it still owes. If
  // that is not written, only a restart waits, so that a quickly repeated trigger does not swallow
  // the events of the current run.
  const bool waits = controller->states[transition.target].wait.value_or(again);
  return !waits || !layer.playhead.OwesEvents(states_[layer.state].events);
}

}  // namespace engine
