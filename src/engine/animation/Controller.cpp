/*
 * Builds the state machine that an Animator runs from its written form. Finish reads the
 * parameters, then the states of each layer, and links them last, because transitions hold indices
 * and may name states written further down. States of all layers share one list, so their names
 * must be unique across the controller, yet a transition stays within its layer.
 */
#include "engine/animation/Controller.h"

#include <sstream>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

using Kind = Controller::Parameter::Kind;

// The way the initial value is written decides the kind: 1.5 makes a float, `true` a bool, and the
// word `trigger` a trigger, which starts unset.
Controller::Parameter ReadParameter(const std::string& name, const Value& value) {
  if (value.IsNumber()) return {name, Kind::Float, ReadAs<float>(value)};
  if (!value.IsText()) return {name, Kind::Bool, value.Bool() ? 1.0f : 0.0f};
  if (value.Text() != "trigger") value.Fail("a parameter is a number, true, false or `trigger`");
  return {name, Kind::Trigger, 0};
}

// Conditions joined by "and", each of them `name`, `not name`, `name > number` or `name < number`.
Controller::Transition ReadConditions(const Controller& controller, const Value& text) {
  Controller::Transition transition;
  std::istringstream words(text.Text());
  const auto next = [&words] {
    std::string word;
    words >> word;
    return word;
  };
  // Starts as if an `and` had just been read, so the first condition is treated like the rest, and
  // ends when the words run out. Words are split at spaces: `speed>1` would be taken for the name
  // of a parameter.
  for (std::string joiner = "and"; !joiner.empty(); joiner = next()) {
    if (joiner != "and") text.Fail("expected `and` in place of " + joiner);
    std::string name = next();
    Controller::Condition condition{.above = name != "not"};
    if (!condition.above) name = next();
    condition.parameter = controller.FindParameter(name);
    if (condition.parameter == Controller::kNone) text.Fail("there is no parameter " + name);
    const Kind kind = controller.parameters[condition.parameter].kind;
    if (kind == Kind::Float) {
      const std::string sign = next();
      const auto threshold = ParseNumber(next());
      if ((sign != "<" && sign != ">") || !threshold) text.Fail(fmt::format("expected {0} > 1 or {0} < 1", name));
      // `not` turns the comparison round: `not speed > 1` looks for a value below 1, and `not
      // speed < 1` for one above it.
      condition.above = condition.above == (sign == ">");
      condition.threshold = static_cast<float>(*threshold);
    }
    // One trigger among the conditions is enough to let the transition restart the state that is
    // playing.
    transition.triggered |= kind == Kind::Trigger;
    transition.conditions.push_back(condition);
  }
  return transition;
}

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? Controller::kNone : static_cast<int>(found - list.begin());
}

}  // namespace

void Controller::State::Describe(Schema<State>& schema) {
  FIELDS(schema, clip, speed, fade, final, wait, speedBy, on, to, then);
  schema.Member<&State::addedEvents>("events");
}

void Controller::Describe(Schema<Controller>& schema) {
  schema.Member<&Controller::writtenParameters_>("parameters");
  schema.Member<&Controller::writtenStates_>("states");
  schema.Member<&Controller::writtenLayers_>("layers");
}

int Controller::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int Controller::FindState(std::string_view name) const { return IndexOf(states, name); }

void Controller::Finish(const Value& source) {
  if (writtenStates_.Entries().empty()) source.Fail("a controller needs a state");
  for (const auto& [name, value] : writtenParameters_.Entries()) parameters.push_back(ReadParameter(name, value));
  // The plain states form layer 0, the one that Animator::StateName reports.
  AddLayer(writtenStates_);
  for (const auto& [name, layer] : writtenLayers_.Entries()) AddLayer(layer);
  for (int index = 0; index < std::ssize(states); ++index) Link(index);
  for (Layer& layer : layers) {
    // Animator takes the first open way to another state, so ways into final states go to the
    // front and win over the rest. Otherwise the written order holds. This has to follow the
    // linking, which fills these lists.
    std::ranges::stable_partition(layer.fromAnyState,
                                  [this](const Transition& way) { return states[way.target].final; });
  }
}

void Controller::AddLayer(const Value& written) {
  if (written.Entries().empty()) written.Fail("a layer needs a state");
  // The number of states so far is the index of the next one added, so a layer starts in the state
  // written first.
  layers.push_back({.firstState = static_cast<int>(states.size())});
  for (const auto& [name, value] : written.Entries()) {
    if (FindState(name) != kNone) value.Fail("another layer has a state " + name);
    // The reference is good for this round only, since adding the next state may move the list.
    State& state = states.emplace_back(ReadAs<State>(value));
    state.name = name;
    state.layer = static_cast<int>(layers.size()) - 1;
    if (!state.clip && !state.addedEvents.IsNull()) state.addedEvents.Fail("events need a clip");
    if (!state.clip) continue;
    const std::string path = Use<Assets>().PathOf(state.clip.get());
    // `clips/bat/Fly` gives `Fly`; without a slash, rfind + 1 wraps to 0 and the whole path is
    // kept.
    state.clipName = path.substr(path.rfind('/') + 1);
    // A copy, so that events added for this state do not reach other states with the same clip.
    state.events = state.clip->events;
    ClipEvent::Read(state.addedEvents, state.clip->length, state.events);
  }
}

void Controller::Link(int index) {
  State& state = states[index];
  // `on` says when to come here from any state of the layer, whereas `to` lists ways out of this
  // state.
  AddTransitions(index, state.on, layers[state.layer].fromAnyState);
  for (const auto& [target, conditions] : state.to.Entries()) {
    AddTransitions(StateOfLayer(target, state.layer, conditions), conditions, state.transitions);
  }
  if (!state.then.IsNull()) state.next = StateOfLayer(state.then.Text(), state.layer, state.then);
  if (state.speedBy.IsNull()) return;
  state.speedParameter = FindParameter(state.speedBy.Text());
  if (state.speedParameter == kNone) state.speedBy.Fail("there is no parameter " + state.speedBy.Text());
}

int Controller::StateOfLayer(const std::string& name, int layer, const Value& where) const {
  const int index = FindState(name);
  if (index == kNone || states[index].layer != layer) where.Fail("this layer has no state " + name);
  return index;
}

void Controller::AddTransitions(int target, const Value& alternatives, std::vector<Transition>& transitions) const {
  // Each text becomes a transition of its own, so the entries of a list are alternatives, while
  // `and` within one text joins conditions.
  for (const Value& text : alternatives.AsList()) transitions.emplace_back(ReadConditions(*this, text)).target = target;
}

}  // namespace engine
