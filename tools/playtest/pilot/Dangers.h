#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/render/Marker.h"

namespace playtest {

// What a player sees coming at one moment of a stage: shots, red marks on the ground, and enemies near enough to
// strike.
class Dangers {
 public:
  static Dangers Survey(const Vec3& around);

  // How bad it would be to go on from `position` at that velocity for the next moment; 0 is safe.
  float Along(const Vec3& position, const Vec3& velocity) const;

 private:
  // Everything within `radius` of a line, which may be moving.
  struct Zone {
    Vec3 from;
    Vec3 to;
    float radius;
    Vec3 velocity{0};
    float weight = 1;
  };

  void Notice(const Component& component);
  void NoticeMarker(const Marker& marker);

  std::vector<Zone> zones_;
};

}  // namespace playtest
