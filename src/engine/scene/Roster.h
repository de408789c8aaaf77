#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

// The running components that a system looks after, in the order in which they joined. A component joins in OnEnable
// and need not leave: those that have stopped running or are gone drop out by themselves.
template <class T>
class Roster {
 public:
  void Join(T* component) {
    if (std::ranges::find(members_, component, &Ref<T>::Get) == members_.end()) members_.emplace_back(component);
  }

  // `visit` may switch components on and off; those that join meanwhile are visited too.
  template <class Visit>
  void ForEach(Visit&& visit) {
    std::erase_if(members_, [](const Ref<T>& member) { return !member || !member->IsRunning(); });
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (T* member = members_[i]; member->IsRunning()) visit(*member);
    }
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace engine
