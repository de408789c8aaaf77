#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ModelMesh.h"

// A model at rest in the main camera's picture, where it stands and how opaque it is drawn.
struct Still {
  const engine::ModelData* model;
  engine::Bounds bounds;
  float alpha;
};

// What the main camera would draw now, gathered as the renderer gathers it.
inline std::vector<Still> StillsInView() {
  using namespace engine;
  const DrawList list(*Camera::Main());
  std::vector<Still> stills;
  for (const DrawList::ModelCopies& copies : list.copies) {
    const std::vector<Vec4>& rows = copies.attributes;
    for (std::size_t i = 0; i + DrawList::kCopyAttributes <= rows.size(); i += DrawList::kCopyAttributes) {
      const Mat4 matrix = glm::transpose(Mat4(rows[i], rows[i + 1], rows[i + 2], Vec4(0, 0, 0, 1)));
      stills.push_back({copies.model, copies.model->Baked().bounds.Transformed(matrix), rows[i + 3].a});
    }
  }
  for (const DrawList::PosedModel& faded : list.fadedModels) {
    if (faded.pose.size() == 1) {
      stills.push_back({faded.model, faded.model->Baked().bounds.Transformed(faded.pose[0]), faded.color.a});
    }
  }
  return stills;
}
