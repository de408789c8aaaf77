/*
 * Sets the local positions of child rectangles to form a row, column or grid. Arrange gathers the
 * children, and the method for the direction measures them, has PlaceBlock find room for the whole
 * block, then walks them from its top left corner.
 */
#include "engine/ui/Stack.h"

#include "engine/ui/Ui.h"

namespace engine {

void Stack::Describe(Schema<Stack>& schema) {
  FIELDS(schema, direction, columns, spacing, padding, align, fit);
  schema.Shorthand("direction");
}

void Stack::OnEnable() {
  Use<Ui>().stacks.Join(this);
  Arrange();
}

void Stack::Arrange() {
  GatherItems();
  if (direction == Direction::Grid) return ArrangeGrid();
  ArrangeLine(direction == Direction::Row ? 0 : 1);
}

void Stack::GatherItems() {
  items_.clear();
  for (const auto& child : Owner().Children()) {
    if (Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr) items_.push_back(rect);
  }
}

Region Stack::PlaceBlock(Vec2 size) {
  // Has to come before the bounds are read, as it changes them.
  if (fit) GetRect().SetSize(size + 2 * padding);
  const Region& bounds = GetRect().LocalBounds();
  // The room left over is shared out by `align`: 300 wide with padding 10 and a block of 200
  // leaves 80, so a fraction of 0.5 starts the block 50 from the edge.
  const Vec2 corner = bounds.min + padding + (bounds.Size() - 2 * padding - size) * Rect::SpanOf(align).Center();
  return {corner, corner + size};
}

void Stack::ArrangeLine(int axis) {
  Vec2 size(0);
  for (const Rect* item : items_) {
    size[axis] += item->Size()[axis] + (item == items_.front() ? 0 : spacing);
    // One that stretches across takes its size from this rectangle, so it cannot have a say in it.
    if (item->Anchors().Size()[1 - axis] == 0) size[1 - axis] = std::max(size[1 - axis], item->Size()[1 - axis]);
  }
  const Region block = PlaceBlock(size);
  float along = 0;
  for (const Rect* item : items_) {
    Vec3 position = item->Owner().LocalPosition();
    if (axis == 0) {
      // Subtracting the item's own minimum puts its edge, not its origin, at this place, wherever
      // its pivot lies.
      position.x = block.min.x + along - item->LocalBounds().min.x;
    } else {
      position.y = block.max.y - along - item->LocalBounds().max.y;
    }
    item->Owner().SetLocalPosition(position);
    along += item->Size()[axis] + spacing;
  }
}

void Stack::ArrangeGrid() {
  Vec2 cell(0);
  for (const Rect* item : items_) cell = glm::max(cell, item->Size());
  const int count = static_cast<int>(items_.size());
  // Fewer children than columns narrow the block, so that it is aligned by what it holds. At least
  // 1 keeps the division below valid when there are none.
  const int across = std::max(std::min(columns, count), 1);
  const Vec2 cells(across, (count + across - 1) / across);
  // Each cell brings one spacing and the last is taken off: two cells of 100 with spacing 20 make
  // 220. Without children the height would be -20, hence the floor of 0.
  const Region block = PlaceBlock(glm::max(cells * (cell + spacing) - spacing, 0.0f));
  for (int i = 0; i < count; ++i) {
    const Vec2 fromCorner = Vec2(i % across, i / across) * (cell + spacing) + cell / 2.0f;
    const Vec2 center(block.min.x + fromCorner.x, block.max.y - fromCorner.y);
    items_[i]->Owner().SetLocalPosition(Vec3(center - items_[i]->LocalBounds().Center(), 0));
  }
}

}  // namespace engine
