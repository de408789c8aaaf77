/*
 * Works out each rectangle from its parent's bounds, its anchors, margin, size and pivot. The
 * setters for these store their value and call Place, which moves the object with its anchor point
 * and, when the rectangle changes, places the rectangles below it in turn.
 */
#include "engine/ui/Rect.h"

namespace engine {

void Rect::Describe(Schema<Rect>& schema) {
  schema.Property<&Rect::NamedAnchor, &Rect::SetAnchor>("anchor");
  schema.Property<&Rect::AnchoredPosition, &Rect::SetAnchoredPosition>("at");
  schema.Property<&Rect::Size, &Rect::SetSize>("size");
  schema.Property<&Rect::Pivot, &Rect::SetPivot>("pivot");
  schema.Property<&Rect::Margin, &Rect::SetMargin>("margin");
  schema.Shorthand("anchor");
}

Region Rect::SpanOf(Anchor anchor) {
  const auto point = [](float x, float y) { return Region{{x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::Center: return point(0.5f, 0.5f);
    case Anchor::Left: return point(0, 0.5f);
    case Anchor::Right: return point(1, 0.5f);
    case Anchor::Top: return point(0.5f, 1);
    case Anchor::Bottom: return point(0.5f, 0);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::TopEdge: return {{0, 1}, {1, 1}};
    case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
    case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
    case Anchor::RightEdge: return {{1, 0}, {1, 1}};
    case Anchor::Wide: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::Tall: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::Fill: break;
  }
  return {{0, 0}, {1, 1}};
}

void Rect::OnNewParent(bool keptLocalPlace) {
  // Read first because Place moves the object to keep its anchored offset. Putting it back keeps
  // the local position instead.
  const Vec3 position = Owner().LocalPosition();
  Place();
  if (!keptLocalPlace) Owner().SetLocalPosition(position);
}

void Rect::SetAnchoredPosition(Vec2 position) {
  Owner().SetLocalPosition(Vec3(anchorPoint_ + position, Owner().LocalPosition().z));
}

void Rect::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) Place();
}

void Rect::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  anchors_ = SpanOf(anchor);
  Place();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchors_ = {min, max};
  Place();
}

// TopLeft gives (0, 1), and TopEdge gives (0.5, 1), the middle of its span.
Vec2 Rect::Pivot() const { return pivot_.value_or(SpanOf(anchor_).Center()); }

void Rect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void Rect::SetMargin(Vec4 margin) {
  margin_ = margin;
  Place();
}

Region Rect::WorldBounds() const {
  const Vec2 first = Owner().ToWorld(Vec3(region_.min, 0));
  Region bounds{first, first};
  // A turned object can have its extremes at any corner, so all four count.
  for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = Owner().ToWorld(Vec3(region_.At(corner), 0));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Region Rect::ParentBounds() const {
  const Rect* parent = Owner().Parent() ? Owner().Parent()->GetInParents<Rect>() : nullptr;
  // Without a rectangle above, all anchors fall on the origin.
  return parent ? parent->region_ : Region{};
}

void Rect::Place() {
  const Region parent = ParentBounds();
  Region span{parent.At(anchors_.min), parent.At(anchors_.max)};
  Vec2 size = size_;
  for (int axis = 0; axis < 2; ++axis) {
    // Equal anchors keep the set size. In a parent from -500 to 500, full anchors with margins 20
    // and 30 span -480 to 470, a size of 950.
    if (anchors_.min[axis] == anchors_.max[axis]) continue;
    span.min[axis] += margin_[axis];
    span.max[axis] -= margin_[axis + 2];
    size[axis] = std::max(span.Size()[axis], 0.0f);
  }

  const Vec2 pivot = Pivot();
  if (const Vec2 anchorPoint = span.At(pivot); anchorPoint != anchorPoint_) {
    // The offset must be read while anchorPoint_ still holds the old value, since it is measured
    // from there.
    const Vec2 offset = AnchoredPosition();
    anchorPoint_ = anchorPoint;
    SetAnchoredPosition(offset);
  }
  // The pivot is the local origin: 200 x 100 with pivot (0, 1) runs from (0, -100) to (200, 0).
  // The region is stored before going down, as the children read it.
  if (const Region region{-size * pivot, size * (1.0f - pivot)}; region != region_) {
    region_ = region;
    PlaceBelow(Owner());
  }
}

void Rect::PlaceBelow(const Object& object) {
  for (const auto& child : object.Children()) {
    if (Rect* rect = child->Get<Rect>()) {
      // It carries on downwards itself if its region changes, so the walk stops here.
      rect->Place();
    } else {
      PlaceBelow(*child);
    }
  }
}

}  // namespace engine
