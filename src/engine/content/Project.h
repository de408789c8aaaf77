#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Schema.h"

namespace engine {

// A set of layers. In content: a layer's name or a list of names.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0U}; }
  bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
};

template <>
struct Codec<LayerMask> {
  static void Read(const Value& value, const Binder& binder, LayerMask& mask);
  static Value Dump(const LayerMask& mask);
};

// What the engine needs to know about the game, from the asset "Project": `scenes` in index order, up to 32 `layers`
// (the first is every object's default) and the named `colors`.
class Project {
 public:
  static int SceneCount();
  static std::string ScenePath(int index);
  static int Layer(const Value& name);
  static const Value* FindColor(std::string_view name);
};

}  // namespace engine
