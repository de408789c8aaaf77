#pragma once

#include <optional>
#include <string>

#include "engine/content/Schema.h"

namespace engine {

// A kind of walker from the asset "Navigation", which has its own surface. In content: its name.
struct AgentType {
  int index = 0;

  static AgentType Named(const std::string& name);  // throws ContentError
  bool operator==(const AgentType&) const = default;
};

template <>
struct Codec<AgentType> {
  static void Read(const Value& value, const Binder& binder, AgentType& type);
  static Value Dump(const AgentType& type);
};

class Navigation {
 public:
  // The nearest walkable point within that distance, on the surface of one agent type or on any.
  static std::optional<Vec3> Sample(const Vec3& point, float maxDistance, std::optional<AgentType> type = std::nullopt);
};

}  // namespace engine
