#pragma once

#include "engine/content/Schema.h"

namespace engine {

// Turns its object without end.
class Spinner : public Component {
 public:
  static void Describe(Schema<Spinner>& schema);

  void OnFrame() override;

  Vec3 speed{0, 90, 0};  // degrees a second, about its own axes
};

}  // namespace engine
