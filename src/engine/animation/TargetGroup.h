#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Keeps its object at the weighted centre of its entries. A virtual camera that follows it backs off until all fit.
class TargetGroup : public Component {
 public:
  struct Entry {
    static void Describe(Schema<Entry>& schema);

    bool Counts() const { return target && weight > 0; }

    Ref<Object> target;
    float weight = 1;
    float radius = 1;  // the room to show around it
    // The box that its figure fills, from its place and along the world's axes: the room is kept around each corner.
    Vec3 figureMin{0}, figureMax{0};
  };

  static void Describe(Schema<TargetGroup>& schema);

  void OnEnable() override;
  void Advance();  // the engine calls it once a frame

  std::vector<Entry> entries;
};

}  // namespace engine
