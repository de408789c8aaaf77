/*
 * Builds a model's skeleton from its authored shapes and joints, reflecting the mirrored ones, and
 * bakes the mesh on demand. Finish starts with the root, gives it the loose shapes and then reads
 * the joints in order. A joint's parent must already be there, which keeps parents ahead of
 * children, as ModelMesh and Model::Pose rely on.
 */
#include "engine/render/ModelData.h"

#include "engine/render/ModelMesh.h"

namespace engine {

void ModelData::Describe(Schema<ModelData>& schema) { FIELDS(schema, colors, shadow, sway, shapes, joints); }

void ModelData::Finish(const Value& /*source*/) {
  skeleton_.assign(1, {});
  ReadShapes(shapes, 0, 0);
  for (const auto& [key, lines] : joints.Entries()) {
    // Keys do not know their place. A list of shapes begins on the line after its key.
    Value::Origin origin = lines.Where();
    if (origin.line > joints.Where().line) --origin.line;
    ReadJoint(Value::OfScalar(key, true, origin), lines);
  }
}

const ModelMesh& ModelData::Baked() const {
  // The mesh is built from the skeleton as it stands at the first call and then reused, so Finish
  // has to come first.
  if (!mesh_) mesh_ = std::make_shared<const ModelMesh>(*this);
  return *mesh_;
}

// A path seen for the first time adds a joint, and a twin if it is marked `mirror` or its parent
// has a twin. A repeated path just adds shapes and may not place the joint again. `single` keeps
// the joint, or the shapes of this entry, to one side.
void ModelData::ReadJoint(const Value& key, const Value& lines) {
  const JointHeading heading = JointHeading::Parse(key);
  int joint = FindJoint(heading.path);
  if (joint < 0) {
    joint = AddJoint(heading, key);
    if (heading.mirror || (skeleton_[skeleton_[joint].parent].twin > 0 && !heading.single)) AddTwin(joint, key);
  } else if (heading.position != Vec3(0) || heading.angles != Vec3(0) || heading.mirror) {
    key.Fail(heading.path + " has its place already");
  }
  if (std::ssize(skeleton_) > kMostJoints) key.Fail("too many joints");
  ReadShapes(lines, joint, heading.single ? 0 : skeleton_[joint].twin);
}

void ModelData::ReadShapes(const Value& lines, int joint, int twin) {
  for (const Value& line : lines.AsList()) {
    ModelShape shape = ModelShape::Parse(line, colors);
    skeleton_[joint].shapes.push_back(shape);
    // Set after the first copy is stored, so that just the twin's copy is reflected by
    // ModelShape::Placements.
    shape.onTwin = true;
    if (twin > 0) skeleton_[twin].shapes.push_back(shape);
  }
}

int ModelData::FindJoint(std::string_view path) const {
  const auto found = std::ranges::find(skeleton_, path, &Joint::path);
  return found == skeleton_.end() ? -1 : static_cast<int>(found - skeleton_.begin());
}

int ModelData::AddJoint(const JointHeading& heading, const Value& key) {
  const std::size_t slash = heading.path.rfind('/');
  // A path without a slash hangs from the root, at index 0.
  const int parent = slash == std::string::npos ? 0 : FindJoint(heading.path.substr(0, slash));
  if (parent < 0) key.Fail("there is no joint " + heading.path.substr(0, slash));
  skeleton_.push_back({heading.path, parent, heading.position, heading.angles});
  return static_cast<int>(skeleton_.size()) - 1;
}

void ModelData::AddTwin(int joint, const Value& key) {
  // A copy, since push_back may move the joints. It is taken before the joint's own shapes are
  // read, so the twin starts without any and ReadShapes gives it reflected ones.
  Joint twin = skeleton_[joint];
  std::string name = twin.path.substr(twin.path.rfind('/') + 1);
  if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
  // Under a mirrored "armL", a joint "armL/hand" gets the twin "armR/hand"; the parent's twin
  // already makes the path different, so the name needs no L or R.
  if (skeleton_[twin.parent].twin > 0) twin.parent = skeleton_[twin.parent].twin;
  twin.path = twin.parent == 0 ? name : skeleton_[twin.parent].path + "/" + name;
  if (FindJoint(twin.path) >= 0) key.Fail("a mirrored joint's name must end in L or R, and its twin's must be free");
  twin.position.x = -twin.position.x;
  // Reflection across x keeps a turn about x and reverses those about y and z: (10, 20, 30)
  // becomes (10, -20, -30).
  twin.angles *= Vec3(1, -1, -1);
  skeleton_[joint].twin = static_cast<int>(skeleton_.size());
  skeleton_.push_back(std::move(twin));
}

}  // namespace engine
