#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/content/TypeNames.h"

namespace combat {

// One state of a boss, or of the bat. Its owner keeps it for life, so what Enter does not reset carries over.
class StatePattern {
 public:
  virtual ~StatePattern() = default;

  virtual void Enter() = 0;
  virtual void Exit() {}
  virtual void OnFrame() {}
  virtual void TriggerEvent(std::string_view /*eventname*/) {}  // a State_EventName
};

// A state that is a member of its owner.
template <class Owner>
class StateOf : public StatePattern {
 public:
  explicit StateOf(Owner& stateOwner) : owner(stateOwner) {}

 protected:
  Owner& owner;
};

// Which state is current.
class StateMachine {
 public:
  // Does nothing when it is the current one. When a state calls it, the rest of that state's step still runs.
  void ChangeState(StatePattern& state) {
    if (current_ == &state) return;
    if (current_) current_->Exit();
    current_ = &state;
    state.Enter();
  }

  void OnFrame() {
    if (current_) current_->OnFrame();
  }

  void TriggerEvent(std::string_view eventname) {
    if (current_) current_->TriggerEvent(eventname);
  }

  bool IsIn(const StatePattern& state) const { return current_ == &state; }
  std::string StateName() const { return current_ ? engine::ClassName(typeid(*current_)) : ""; }

 private:
  StatePattern* current_ = nullptr;
};

}  // namespace combat
