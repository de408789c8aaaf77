/*
 * Connects a model's joints to scene objects and turns their current places into matrices to draw.
 * Expand plans an object for each joint, SetModel looks those objects up by path, and Pose reads
 * their world matrices whenever bounds or drawing need them. Show then sorts the result into the
 * draw list's groups by opacity, dissolve and number of matrices.
 */
#include "engine/render/Model.h"

#include "engine/content/ObjectPlan.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelMesh.h"

namespace engine {
namespace {

const Mat4 kHidden(0);

// Walks one name at a time, so "body/armL" goes to the child "body" and then to its child "armL".
ObjectPlan& PlanAt(ObjectPlan& object, std::string_view path) {
  const std::size_t slash = path.find('/');
  ObjectPlan& child = object.Child(path.substr(0, slash));
  return slash == std::string_view::npos ? child : PlanAt(child, path.substr(slash + 1));
}

}  // namespace

void Model::Describe(Schema<Model>& schema) {
  schema.Property<&Model::GetModel, &Model::SetModel>("model");
  FIELDS(schema, color, _Alpha, _Height, shadow);
  schema.Shorthand("model");
}

void Model::Expand(const ComponentPlan& component, ObjectPlan& object) {
  const Value* source = component.Find("model");
  const Asset<ModelData> model = source ? ReadAs<Asset<ModelData>>(*source) : nullptr;
  if (!model) return;
  // The first joint is the model's own object, which needs no plan. A position or rotation that
  // the plan already holds wins over the model's.
  for (const ModelData::Joint& joint : std::span(model->Joints()).subspan(1)) {
    ObjectPlan& plan = PlanAt(object, joint.path);
    plan.onlyMentionedAt = {};
    plan.position = plan.position.value_or(joint.position);
    plan.rotation = plan.rotation.value_or(joint.angles);
  }
}

void Model::SetModel(Asset<ModelData> model) {
  model_ = std::move(model);
  joints_.clear();
  if (!model_) return;
  for (const ModelData::Joint& joint : model_->Joints()) {
    Object* object = Owner().Find(joint.path);
    // An empty optional means there was no object for this joint from the start. A Ref that turns
    // null later means the object is gone, and Pose treats the two differently.
    joints_.push_back(object ? std::optional<Ref<Object>>(object) : std::nullopt);
  }
}

std::vector<Mat4> Model::Pose() const {
  const Mat4& placed = Owner().WorldMatrix();
  std::vector<Mat4> pose{placed};
  pose.reserve(joints_.size());
  // When no joint has a shape, the pose stays at one matrix, which lets Show take the AddStill
  // path.
  for (std::size_t i = 1; model_->Baked().jointed && i < joints_.size(); ++i) {
    if (joints_[i]) {
      const Object* object = *joints_[i];
      // A joint whose object is gone or inactive collapses to nothing. Joints without an object
      // below it multiply by the same zeros and vanish too.
      pose.push_back(object && object->IsActive() ? object->WorldMatrix() : kHidden);
    } else {
      pose.push_back(pose[model_->Joints()[i].parent] * model_->Joints()[i].RestMatrix());
    }
  }
  // A model 2 high with a _Height of 1.5 sinks by 0.5 along its own up axis. Hidden matrices have
  // a w of 0, so they stay all zeros and still compare equal to kHidden.
  const float sunk = std::max(0.0f, model_->Baked().bounds.max.y - _Height);
  for (Mat4& matrix : pose) matrix[3] -= placed[1] * (sunk * matrix[3].w);
  return pose;
}

Bounds Model::BoundsOf(const std::vector<Mat4>& pose) const {
  Bounds bounds;
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // A matrix of zeros would pull the world's origin into the bounds.
    if (pose[i] != kHidden) bounds.Include(model_->Baked().jointBounds[i].Transformed(pose[i]));
  }
  return bounds;
}

Bounds Model::WorldBounds() const { return model_ ? BoundsOf(Pose()) : Bounds(); }

void Model::Show(DrawList& list) const {
  if (!model_ || color.a <= 0 || _Alpha >= 1) return;
  std::vector<Mat4> pose = Pose();
  // Comes before the view test, so a shadow is added even when the body itself is out of view.
  if (const float radius = shadow.value_or(model_->shadow); radius > 0) {
    list.AddShadow(pose[0][3], radius * WidthScale(pose[0]), color.a * (1 - _Alpha));
  }
  if (!list.view.frustum.Meets(BoundsOf(pose))) return;
  const Color seen(Vec3(color), color.a * list.PieceOpacity());
  // These two lists take copies of the pose, so they must be filled before the last branch moves
  // it away.
  if (list.ShowsThrough()) list.shownThrough.push_back({model_.get(), pose, seen, _Alpha});
  if (list.IsKept() && seen.a >= 1 && _Alpha <= 0) list.keptFigure.push_back({model_.get(), pose, seen, _Alpha});
  if (pose.size() == 1 && _Alpha <= 0) {
    list.AddStill(*model_, pose[0], seen);
  } else {
    (seen.a < 1 ? list.fadedModels : list.solidModels).push_back({model_.get(), std::move(pose), seen, _Alpha});
  }
}

// Without a main camera nothing counts as in view.
bool IsInView(const Object& object) {
  const Camera* camera = Camera::Main();
  return camera && std::ranges::any_of(object.GetAllBelow<Model>(),
                                       [&](const Model* model) { return camera->Sees(model->WorldBounds()); });
}

}  // namespace engine
