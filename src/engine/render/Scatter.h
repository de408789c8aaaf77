#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ground.h"
#include "engine/render/ModelData.h"

namespace engine {

// Props that have no objects of their own, laid out from a seed when first drawn. Points are [x, z] within the object.
class Scatter : public Visual {
 public:
  static void Describe(Schema<Scatter>& schema);

  void OnBound() override;
  void Show(DrawList& list) const override;

  // Upper bounds, known before anything is laid out.
  double MostProps() const;
  double MostShapes() const;
  double StepsToLayOut() const;

  Value models;  // resource paths, each with its weight

  std::vector<Vec2> inside;   // fills this outline,
  std::vector<Vec2> outside;  // or a band around this one,
  std::vector<Vec2> along;    // or follows this line, with each piece's +X along it and stretched to fit

  float spacing = 2;
  float depth = 12;           // of the band
  float margin = 0.3f;        // kept from the outline and from all that is avoided
  float clump = 0;            // share of the area left bare, 0..1
  std::optional<Vec2> scale;  // least and most; 0.8 to 1.25 unless along a line
  std::optional<Vec2> turn;   // degrees about Y, likewise; any unless along a line
  Color color = kWhite;       // a tint
  int seed = 1;

  Ref<Ground> ground;  // whose paths, paving and liquids are avoided
  std::vector<GroundRegion> avoid;

 private:
  struct Choice {
    Asset<ModelData> model;
    float weight;
  };

  struct Prop {
    const ModelData* model;
    Mat4 matrix;
    Bounds bounds;
    float shade;
  };

  void FillArea(Generator& random) const;
  void FollowLine(Generator& random) const;
  bool IsFree(const Vec2& point) const;
  const ModelData& Choose(Generator& random) const;
  void Place(const Vec2& point, float yaw, const Vec3& size, Generator& random) const;

  std::vector<Choice> choices_;
  mutable std::vector<Prop> props_;  // in the world
  mutable std::optional<Mat4> laidOutAt_;
};

}  // namespace engine
