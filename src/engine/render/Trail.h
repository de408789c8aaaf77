#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace engine {

// A streak that narrows and fades behind its object.
class Trail : public Visual {
 public:
  static void Describe(Schema<Trail>& schema);

  void OnEnable() override { Clear(); }
  void OnFrame() override;
  void Show(DrawList& list) const override;

  // Forgets where it has been; for after a jump in position.
  void Clear() { steps_.clear(); }

  float seconds = 0.25f;
  float width = 0.3f;
  Color color = kWhite;
  bool additive = true;

 private:
  struct Step {
    Vec3 position;
    double time;
  };

  std::vector<Step> steps_;  // oldest first
};

}  // namespace engine
