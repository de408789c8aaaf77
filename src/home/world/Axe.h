#pragma once

#include "home/wallet/Tag.h"
#include "home/world/Obstacle.h"

namespace home {

// The walker's chop clip switches its collider on for each stroke.
class Axe : public Component {
 public:
  void OnContactEnter(Collider& other) override {
    if (other.Owner().tag != Tag::Env) return;
    if (Tree* tree = other.Owner().Get<Tree>()) tree->Hit();
  }
};

}  // namespace home
