#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/GroundChunk.h"
#include "engine/render/Visual.h"

namespace engine {

// Flat painted land through its object's position, made in square chunks as they come into view. Those about to come
// into view are painted ahead by the Workers, and those that come into view together are painted side by side.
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
  struct Chunk {
    std::shared_ptr<const GroundChunk> painted;
    std::future<GroundChunk::Texels> painting;  // until it is first shown
  };

  Chunk& Start(std::pair<int, int> place, std::shared_ptr<const GroundLook>& look) const;

  mutable std::map<std::pair<int, int>, Chunk> chunks_;
};

}  // namespace engine
