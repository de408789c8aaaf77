#pragma once

#include "core/Prelude.h"

namespace home {

// How the walker tells an area, or a portal, that it has come in.
class ITrigger {
 public:
  virtual ~ITrigger() = default;
  virtual void Trigger() = 0;
};

// And that it has left.
class IExit {
 public:
  virtual ~IExit() = default;
  virtual void Exit() = 0;
};

// A ground area of the home world: a trigger collider on an object tagged "Zone".
class Zone : public Component, public ITrigger {
 public:
  void Trigger() override {}
};

}  // namespace home
