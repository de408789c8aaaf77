#pragma once

#include "core/Prelude.h"
#include "engine/render/Model.h"

namespace combat {

// The model burns away from its edges.
inline Tween Dissolve(Component* owner, Model& model, float seconds) {
  model._Alpha = 0;
  return tween::Member(owner, &model, &Model::_Alpha, 1, seconds);
}

}  // namespace combat
