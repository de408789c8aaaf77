#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ModelData.h"
#include "engine/render/Particles.h"
#include "engine/render/Volume.h"

namespace engine {

struct GroundChunk;

// All that one camera sees in one picture, sorted into batches. Visuals fill it; the passes draw it.
class DrawList {
 public:
  static constexpr int kCopyAttributes = 4;    // three rows of a matrix, and a tint
  static constexpr float kDecalLift = 0.03f;   // above the ground, for the depth test
  static constexpr int kSpriteCells = 8;       // in the sprite sheet: the particle shapes, then the shadow
  static constexpr int kSpriteAttributes = 3;  // position; place in the sprite sheet; premultiplied colour
  static constexpr int kMarkerAttributes = 6;  // see Marker.vert

  struct Viewpoint {
    explicit Viewpoint(const Camera& camera);

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec3 focus;  // where it looks at the ground
  };

  // A model that needs a draw call of its own.
  struct PosedModel {
    const ModelData* model;
    std::vector<Mat4> pose;  // see Model::Pose
    Color color;
    float dissolve;
  };

  struct ModelCopies {
    const ModelData* model;
    std::vector<Vec4> attributes;
  };

  struct PlacedChunk {
    const GroundChunk* chunk;
    Mat4 matrix;  // from the unit square
  };

  struct PointLight {
    Vec3 position;
    float range;
    Vec3 color;
  };

  struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
  };

  struct Sprite {
    Vec3 center;
    Vec3 across;  // from the centre to an edge
    Vec3 along;
    Color color;
    ParticleShape shape = ParticleShape::Soft;
    bool additive = true;
  };

  // Gathers what the camera sees.
  explicit DrawList(const Camera& camera);

  // A model at rest that the caller has found to be in view.
  void AddStill(const ModelData& model, const Mat4& matrix, const Color& tint);

  // A model at rest and its shadow, if those are in view. Below a SeeThrough, it is a piece of its own.
  void AddProp(const ModelData& model, const Mat4& matrix, const Bounds& bounds, const Color& tint);

  // How opaque the piece of scenery being gathered is now: below 1 while it hides whatever is kept in sight.
  float PieceOpacity() const { return piece_.opacity; }

  // Whether what is being gathered is a figure that shows through whatever stands before it.
  bool ShowsThrough() const { return piece_.showsThrough; }

  // Whether what is being gathered is a figure kept in sight that is painted again over the signs.
  bool IsKept() const { return piece_.kept; }

  // These leave out what is not in view.
  void AddShadow(const Vec3& position, float radius, float strength);
  void AddDecal(Sprite sprite);      // flat on the ground
  void AddBillboard(Sprite sprite);  // brought toward the camera, so that the ground does not cut it
  void AddSprite(const Sprite& sprite);
  void AddRibbon(std::span<const RibbonPoint> points, bool additive);

  const Viewpoint view;
  Atmosphere atmosphere;
  int atmosphereTurn = 0;
  ColorAdjustments adjustments;
  std::vector<PointLight> lights;
  std::vector<PlacedChunk> ground;
  std::vector<ModelCopies> copies;
  std::vector<PosedModel> solidModels;
  std::vector<PosedModel> fadedModels;
  std::vector<PosedModel> shownThrough;  // drawn again, where they are hidden
  std::vector<PosedModel> keptFigure;    // drawn again over the signs in the world, where it is seen
  Triangles decals{.attributes = kSpriteAttributes};
  Triangles sprites{.attributes = kSpriteAttributes};
  Triangles markers{.attributes = kMarkerAttributes};

 private:
  void Gather(const Object& object, int parentLayer, LayerMask layers);
  void AddCopy(const ModelData& model, const Mat4& matrix, const Color& tint);
  void AddQuad(Triangles& batch, const Sprite& sprite, int cell) const;

  struct Piece {
    bool seeThrough = false;  // below a SeeThrough
    float opacity = 1;
    bool showsThrough = false;  // below a KeepInSight that shows through
    bool kept = false;          // below a KeepInSight painted again over the signs
  };

  std::unordered_map<const ModelData*, std::size_t> copiesByModel_;
  Piece piece_;
};

// One figure for the size of a flat or round thing on an object that may be scaled unevenly.
float WidthScale(const Mat4& matrix);

// Where the component is in a cycle of that length, in radians. Neighbours are out of step with each other.
float PhaseOf(const Component& component, float seconds);

}  // namespace engine
