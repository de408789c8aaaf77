#pragma once

#include "engine/content/Schema.h"

namespace engine {

class DrawList;

// A component that is seen. The renderer finds the running ones as it draws, so they cost a frame's logic nothing.
class Visual : public Component {
 public:
  // Adds what it looks like now, if that is in view.
  virtual void Show(DrawList& list) const = 0;
};

}  // namespace engine
