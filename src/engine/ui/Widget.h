#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class UiBatch;

// Something that occupies its object's Rect. An object that names none gets one that fills the parent.
class Widget : public Component {
 public:
  static void Expand(const ComponentPlan& component, ObjectPlan& object);

  void OnBound() override;
  void OnEnable() override;

  Rect& GetRect() const { return *rect_; }

  // Whether a touch at that point, in canvas units, stops here if nothing above has taken it.
  virtual bool Catches(Vec2 /*point*/) const { return false; }

 protected:
  Vec2 ToLocal(Vec2 point) const { return Owner().ToLocal(Vec3(point, 0)); }
  bool Contains(Vec2 point) const;

 private:
  Ref<Rect> rect_;
};

// A widget that is drawn: on the screen when it lies under a canvas, otherwise in the world, in world units, facing -Z.
class Graphic : public Widget {
 public:
  static void Describe(Schema<Graphic>& schema);

  virtual void Draw(UiBatch& batch) const = 0;

  Color color = kWhite;
  int sortingOrder = 0;  // in the world: a higher one is drawn over a lower one
  bool onTop = false;    // in the world: models do not hide it
};

// A widget that answers the finger. It also gets the touches that stop on the objects below it.
class Control : public Widget {
 public:
  static void Describe(Schema<Control>& schema);

  bool Catches(Vec2 point) const override { return Contains(point); }

  // Its own switch, and that of every group above.
  bool IsInteractable() const;

  // Points are in canvas units. Every Press is followed by a Release; `tapped` when the finger lifted on the control.
  virtual void Press(Vec2 /*point*/) {}
  virtual void Drag(Vec2 /*point*/) {}
  virtual void Release(bool /*tapped*/) {}

  bool interactable = true;
};

}  // namespace engine
