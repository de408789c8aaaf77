/*
 * Bakes a model's shapes into one list of triangles, with every joint at rest. The constructor
 * walks the joints, gathers their rest matrices and calls AddShape for each placement of each
 * shape. AddShape makes the faces, colours them and extends the bounds of the model and of the
 * joint. The copy on the graphics device is made later, by OnDevice.
 */
#include "engine/render/ModelMesh.h"

#include "engine/render/Noise.h"
#include "engine/render/ShapeFaces.h"

namespace engine {
namespace {

constexpr float kShadeVariation = 0.07f;

// Equal for equal vectors, so that the faces around a corner agree on it.
float NoiseAt(const Vec3& vector, int seed) {
  // The clamp keeps the product small enough for an int, and rounding puts nearly equal vectors in
  // one cell. The seed shifts the cell, so different seeds read different noise.
  const glm::ivec3 cell = glm::round(glm::clamp(vector, -1000.0f, 1000.0f) * 97.0f);
  return CellNoise(cell.x, cell.y, cell.z + seed * 7919) * 2 - 1;
}

// Pushed corners bend a polygon, so each becomes triangles.
std::vector<ShapeFace> Jittered(const std::vector<ShapeFace>& faces, float jitter, int seed) {
  // The push depends on the point and the seed alone, so faces that share a corner move it alike
  // and no gap opens. Three seeds give the axes separate offsets.
  const auto push = [&](const Vec3& point) {
    return point + jitter * Vec3(NoiseAt(point, seed), NoiseAt(point, seed + 1), NoiseAt(point, seed + 2));
  };
  std::vector<ShapeFace> triangles;
  for (const ShapeFace& face : faces) {
    // A fan from the first corner: five corners make three triangles.
    for (std::size_t i = 2; i < face.size(); ++i)
      triangles.push_back({push(face[0]), push(face[i - 1]), push(face[i])});
  }
  return triangles;
}

std::vector<ShapeFace> PlacedFaces(const ModelShape& shape, const Mat4& placement, int seed) {
  std::vector<ShapeFace> faces = FacesOf(shape);
  if (shape.jitter > 0) faces = Jittered(faces, shape.jitter, seed);
  const bool reflected = glm::determinant(placement) < 0;
  for (ShapeFace& face : faces) {
    for (Vec3& point : face) point = placement * Vec4(point, 1);
    // A reflection turns the winding around; reversing the corners restores it, so that normals
    // still point outward.
    if (reflected) std::ranges::reverse(face);
  }
  return faces;
}

}  // namespace

ModelMesh::ModelMesh(const ModelData& model) {
  std::vector<Mat4> rest;
  for (const ModelData::Joint& joint : model.Joints()) {
    const int index = static_cast<int>(rest.size());
    // Looks up the parent's finished matrix, which works because parents come before their
    // children.
    rest.push_back(index == 0 ? Mat4(1) : rest[joint.parent] * joint.RestMatrix());
    intoJoint.push_back(glm::inverse(rest.back()));
    jointBounds.emplace_back();
    jointed |= index > 0 && !joint.shapes.empty();
    for (const ModelShape& shape : joint.shapes) {
      for (const Mat4& placement : shape.Placements()) AddShape(shape, index, rest.back() * placement);
    }
  }
}

const GpuMesh& ModelMesh::OnDevice() const {
  // Filled on the first call and kept for later ones.
  if (!device_) device_.emplace().Fill(triangles);
  return *device_;
}

void ModelMesh::AddShape(const ModelShape& shape, int joint, const Mat4& placement) {
  // Depends on what the mesh already holds, so repeated shapes vary while the same model bakes
  // alike.
  const int seed = triangles.Count() % 1000;
  const std::vector<ShapeFace> faces = PlacedFaces(shape, placement, seed);
  Bounds extent;
  for (const ShapeFace& face : faces) {
    for (const Vec3& point : face) extent.Include(point);
  }
  bounds.Include(extent);

  for (const ShapeFace& face : faces) {
    const Vec3 normal = NormalOf(face);
    // A face without area has no direction to light, so it is left out.
    if (normal == Vec3(0)) continue;
    const float shade = 1 + kShadeVariation * NoiseAt(normal, seed);
    for (const Vec3& point : face) {
      // Runs from 0 at the shape's lowest point to 1 at its highest, after placement. For a shape
      // from y = 1 to 3, a point at 1.5 gets 0.25, a quarter of the way to topColor. The lower
      // limit avoids dividing by zero for a flat shape.
      const float height = (point.y - extent.min.y) / std::max(extent.Size().y, 0.001f);
      const Vec3 color = glm::mix(shape.color, shape.topColor, height) * shade;
      triangles.vertices.insert(triangles.vertices.end(),
                                {Vec4(point, joint), Vec4(normal, 0), Vec4(color, shape.glow ? 1 : 0)});
      // Points are in the model's space here and go back to the joint's, where Model applies the
      // current pose to these bounds.
      jointBounds[joint].Include(intoJoint[joint] * Vec4(point, 1));
    }
    triangles.CloseFan(static_cast<int>(face.size()));
  }
}

}  // namespace engine
