#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ModelShape.h"

namespace engine {

struct ModelMesh;

// A model as authored: coloured shapes on named joints.
class ModelData {
 public:
  static constexpr int kMostJoints = 40;  // as in the shader, and counting the root

  struct Joint {
    std::string path;  // from the model's object
    int parent = 0;
    Vec3 position{0};
    Vec3 angles{0};
    std::vector<ModelShape> shapes;
    int twin = 0;  // the joint that reflects this one, if above 0

    Mat4 RestMatrix() const { return Compose(position, FromAngles(angles), Vec3(1)); }
  };

  static void Describe(Schema<ModelData>& schema);
  void Finish(const Value& source);

  // Parents before children. The first is the model's own object.
  const std::vector<Joint>& Joints() const { return skeleton_; }

  // Baked on first use, with no GL call.
  const ModelMesh& Baked() const;

  float shadow = 0;  // radius of the blob on the ground
  float sway = 0;    // how far the wind moves it, for each unit of height

 private:
  void ReadJoint(const Value& key, const Value& lines);
  void ReadShapes(const Value& lines, int joint, int twin);
  int FindJoint(std::string_view path) const;
  int AddJoint(const JointHeading& heading, const Value& key);
  void AddTwin(int joint, const Value& key);

  Palette colors;
  Value shapes;
  Value joints;

  std::vector<Joint> skeleton_;
  mutable std::shared_ptr<const ModelMesh> mesh_;
};

}  // namespace engine
