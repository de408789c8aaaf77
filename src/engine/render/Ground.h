#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/GroundRegion.h"
#include "engine/render/Visual.h"

namespace engine {

struct GroundChunk;

// Flat painted land through its object's position, made in square chunks as they come into view.
class Ground : public Visual {
 public:
  static void Describe(Schema<Ground>& schema);

  // How far a point of the world is from the nearest path, paving or liquid; below 0 on it.
  float Clearance(const Vec3& point) const;

  // Its colours and the corners of its regions: what painting a point, or asking for its clearance, costs.
  int Intricacy() const;

  void Show(DrawList& list) const override;

  std::vector<Color> colors;  // mixed by noise
  float blotchSize = 5;       // of that noise
  Vec2 size{0};               // centred on the object and rounded up to whole chunks; 0 is endless

  // Painted in this order.
  std::vector<GroundRegion> areas;
  std::vector<GroundRegion> patches;
  std::vector<GroundRegion> paths;

 private:
  mutable std::map<std::pair<int, int>, std::shared_ptr<const GroundChunk>> chunks_;
};

}  // namespace engine
