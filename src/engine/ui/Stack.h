#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Lines up its active children, each at its own size, as one block. A row leaves their heights on the screen to their
// anchors, and a column their sideways places.
class Stack : public Widget {
 public:
  enum class Direction { Column, Row, Grid };

  static void Describe(Schema<Stack>& schema);

  void OnEnable() override;

  void Arrange();  // happens by itself at the end of every frame

  Direction direction = Direction::Column;
  int columns = 2;  // of a grid, whose cells are as large as the largest child
  float spacing = 20;
  float padding = 0;
  Rect::Anchor align = Rect::Anchor::Center;  // of the block in the rectangle
  bool fit = false;                           // the rectangle takes the block's size

 private:
  void GatherItems();
  Region PlaceBlock(Vec2 size);
  void ArrangeLine(int axis);
  void ArrangeGrid();

  std::vector<Rect*> items_;  // only during Arrange; a member so as not to allocate every frame
};

}  // namespace engine
