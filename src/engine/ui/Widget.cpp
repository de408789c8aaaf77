/*
 * Ties widgets to their object's Rect and to the shared list of widgets. Expand adds a Rect to the
 * plan if there is none, OnBound looks it up and fails without one, and Contains can then use it
 * unchecked.
 */
#include "engine/ui/Widget.h"

#include "engine/content/ObjectPlan.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Ui.h"

namespace engine {

void Widget::Expand(const ComponentPlan& component, ObjectPlan& object) {
  const ComponentType& rect = ComponentType::Of(typeid(Rect));
  // A type derived from Rect counts too, so an object is not given a second one.
  const auto isRect = [&](const ComponentPlan& other) { return other.type->IsA(rect); };
  if (std::ranges::any_of(object.components, isRect)) return;
  object.components.push_back({&rect, component.source, rect.Match(Value::OfText("Fill"))});
}

void Widget::OnBound() {
  rect_ = Owner().Get<Rect>();
  if (!rect_) throw ContentError(Owner().Path() + " needs a Rect before it can have a " + Type().name);
}

void Widget::OnEnable() { Use<Ui>().widgets.Join(this); }

bool Widget::Contains(Vec2 point) const {
  const Vec3 scale = Owner().WorldScale();
  // An object scaled to nothing has no way back to local space, so the scale is tested before
  // ToLocal.
  return scale.x != 0 && scale.y != 0 && rect_->LocalBounds().Contains(ToLocal(point));
}

void Graphic::Describe(Schema<Graphic>& schema) { FIELDS(schema, color, sortingOrder, onTop); }

void Control::Describe(Schema<Control>& schema) { FIELDS(schema, interactable); }

bool Control::IsInteractable() const { return interactable && Exposure::Of(Owner()).interactable; }

}  // namespace engine
