/*
 * Hands the draw list one prop for each matrix, with the model's baked bounds moved to that place;
 * without a model it adds nothing.
 */
#include "engine/render/Instances.h"

#include "engine/render/DrawList.h"
#include "engine/render/ModelMesh.h"

namespace engine {

void Instances::Describe(Schema<Instances>& schema) {
  FIELDS(schema, model);
  schema.Shorthand("model");
}

void Instances::Show(DrawList& list) const {
  if (!model) return;
  for (const Mat4& matrix : matrices) list.AddProp(*model, matrix, model->Baked().bounds.Transformed(matrix), kWhite);
}

}  // namespace engine
