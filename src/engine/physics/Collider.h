#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct ColliderProxy;

// One convex part of a collider, along its object's axes and in world units.
struct ColliderPart {
  enum class Form { Box, Capsule };

  Form form = Form::Box;
  Vec3 halfSize{0};  // a capsule stands upright: x is its radius, y half its height; a sphere has them equal
  Vec3 offset{0};    // from the collider's centre
  Quat rotation = kNoRotation;
};

// A convex outline on the ground plane (x, z), and the heights between which the thing stands.
struct Footprint {
  std::vector<Vec2> corners;
  float bottom = 0;
  float top = 0;
};

// A shape that follows its object's place and scale. Its layer is the object's, read when it is switched on or moves.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  Collider();
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  const Vec3& Center() const { return center_; }  // in the object's space
  void SetCenter(const Vec3& center);
  Vec3 WorldCenter() const;

  // The point of the shape nearest to `point`, which is `point` itself inside. Works while switched off too.
  Vec3 ClosestPoint(const Vec3& point) const;

  // A sweep begins where the collider is at the first fixed step or end of frame after it was switched on. Call this
  // to begin it now: after a teleport, or for a shot that is placed and then moves within one frame.
  void SweepFromHere();

  std::vector<Footprint> Footprints() const;  // one for each part
  virtual std::vector<ColliderPart> Parts(const Vec3& scale) const = 0;

  bool isTrigger = false;  // blocks nothing, and makes contacts
  bool swept = false;      // meets everything along the way it has moved, nearest first

 protected:
  void Reshape();
  ColliderProxy& Proxy() const { return *proxy_; }

 private:
  Vec3 center_{0};
  std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  const Vec3& Size() const { return size_; }  // in the object's space
  void SetSize(const Vec3& size);
  std::vector<ColliderPart> Parts(const Vec3& scale) const override;

 private:
  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::vector<ColliderPart> Parts(const Vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

// Stands along its object's Y.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& schema);

  float WorldRadius() const;
  std::vector<ColliderPart> Parts(const Vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;  // caps included
};

// A wall that stands on its object's ground plane, centred on a line of [x, z] points.
class WallCollider : public Collider {
 public:
  static void Describe(Schema<WallCollider>& schema);

  std::vector<Vec2> WorldPoints() const;
  std::vector<ColliderPart> Parts(const Vec3& scale) const override;

 private:
  std::vector<Vec2> points_;
  bool closed_ = false;  // the last point is joined to the first
  float height_ = 4;
  float thickness_ = 1;
};

}  // namespace engine
