#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/ModelData.h"
#include "engine/render/Visual.h"

namespace engine {

// Shows a model, whose joints are objects below this one. Its material fields are this copy's own.
class Model : public Visual {
 public:
  static void Describe(Schema<Model>& schema);
  static void Expand(const ComponentPlan& component, ObjectPlan& object);

  const Asset<ModelData>& GetModel() const { return model_; }
  void SetModel(Asset<ModelData> model);  // joints that have no object stay at rest

  Bounds WorldBounds() const;  // as posed now

  void Show(DrawList& list) const override;

  Color color = kWhite;         // a tint; alpha fades
  float _Alpha = 0;             // 0 is whole, 1 dissolved
  float _Height = 1000;         // how much of it stands above its origin; the rest has sunk
  std::optional<float> shadow;  // radius, in place of the model's own

 private:
  // The world matrix of the model itself and, if shapes are on them, of each joint; all zeros for a hidden one.
  std::vector<Mat4> Pose() const;
  Bounds BoundsOf(const std::vector<Mat4>& pose) const;

  Asset<ModelData> model_;
  std::vector<std::optional<Ref<Object>>> joints_;
};

// Whether any model on or below the object is in the main camera's view.
bool IsInView(const Object& object);

}  // namespace engine
