#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A window on a longer `content`, which is anchored to its top (or left). Nothing below it shows or is touched outside.
class ScrollList : public Control {
 public:
  static void Describe(Schema<ScrollList>& schema);

  void OnEnable() override;
  void OnFrame() override;
  void Press(Vec2 point) override;
  void Drag(Vec2 point) override;
  void Release(bool tapped) override;

  // Units from the start, 0..Range().
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;

  void Wheel(float notches);

  Ref<Rect> content;
  bool horizontal = false;

 private:
  float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }

  Vec2 finger_{0};
  float dragged_ = 0;  // since the last frame
  float speed_ = 0;    // units a second
  bool held_ = false;
};

}  // namespace engine
