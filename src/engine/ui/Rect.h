#pragma once

#include <optional>

#include "engine/content/Schema.h"
#include "engine/ui/Region.h"

namespace engine {

// Gives an object a rectangle, tied to that of the nearest ancestor that has one. The object's own position is the
// rectangle's pivot, so moving, turning and scaling the object work as they do anywhere else.
class Rect : public Component {
 public:
  // The first nine are points of the parent. The others stretch: along an edge, through the middle, or both ways.
  enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Wide,
    Tall,
    Fill,
  };

  static void Describe(Schema<Rect>& schema);

  // What the anchor spans, in fractions of the parent.
  static Region SpanOf(Anchor anchor);

  void OnBound() override { Place(); }
  void OnCreate() override { Place(); }
  void OnNewParent(bool keptLocalPlace) override;

  // The pivot's offset from where the anchors put it; the field `at`.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);

  // On an axis that stretches the size follows from the parent and the margin, and setting it has no effect.
  Vec2 Size() const { return region_.Size(); }
  void SetSize(Vec2 size);

  // These keep the anchored position. `min` and `max` are fractions of the parent.
  void SetAnchor(Anchor anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  const Region& Anchors() const { return anchors_; }

  // A fraction of the rectangle. Unless set, it is the side or corner that the named anchor is at.
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);

  const Region& LocalBounds() const { return region_; }
  Region WorldBounds() const;  // under a canvas, in canvas units

 protected:
  virtual Region ParentBounds() const;
  void Place();

 private:
  static void PlaceBelow(const Object& object);

  Anchor NamedAnchor() const { return anchor_; }
  Vec4 Margin() const { return margin_; }
  void SetMargin(Vec4 margin);

  Anchor anchor_ = Anchor::Center;
  Region anchors_{Vec2(0.5f), Vec2(0.5f)};
  std::optional<Vec2> pivot_;
  Vec2 size_{0};
  Vec4 margin_{0};  // left, bottom, right, top

  Region region_;
  Vec2 anchorPoint_{0};  // in the parent's space
};

}  // namespace engine
