#pragma once

#include "engine/content/Schema.h"

namespace engine {

// The asset "Navigation".
struct NavigationSettings {
  struct AgentSize {
    static void Describe(Schema<AgentSize>& schema) { FIELDS(schema, radius, height); }

    float radius = 0.5f;
    float height = 2;
  };

  static void Describe(Schema<NavigationSettings>& schema) { FIELDS(schema, cellSize, agentTypes); }

  float cellSize = 0.3f;
  NamedList<AgentSize> agentTypes;
};

}  // namespace engine
