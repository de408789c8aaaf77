#pragma once

#include <array>

#include "engine/content/Project.h"

namespace engine {

// The asset "Physics".
struct PhysicsSettings {
  static constexpr int kLayers = 32;

  static void Describe(Schema<PhysicsSettings>& schema) {
    FIELDS(schema, gravity, ground, bodiesRestOn, slipRound, meets);
  }

  void Finish(const Value& /*source*/) {
    for (const auto& [name, others] : meets.Entries()) {
      const int layer = Project::Layer(Value::OfScalar(name, true, others.Where()));
      const auto mask = ReadAs<LayerMask>(others);
      matrix[layer].bits |= mask.bits;
      for (int other = 0; other < kLayers; ++other) {
        if (mask.Has(other)) matrix[other].bits |= 1U << layer;
      }
    }
  }

  float gravity = 0;  // units a second, each second
  LayerMask ground;
  LayerMask bodiesRestOn;
  LayerMask slipRound;  // characters slip round what is round on these layers, rather than stop on its crown
  Value meets;
  std::array<LayerMask, kLayers> matrix{};  // what each layer meets
};

}  // namespace engine
