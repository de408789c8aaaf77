#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

// What the groups, lists and buttons on and above an object do to it. It reaches up to the nearest canvas.
struct Exposure {
  static Exposure Of(const Object& object);

  // Adds what the object's own components do.
  void Include(const Object& object);

  bool TakesTouches() const { return canvas && blocksTouches; }

  const Canvas* canvas = nullptr;  // null in the world
  Region clip = Region::Everywhere();
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
  bool grey = false;
};

}  // namespace engine
