#include "engine/ui/Ui.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/ScrollList.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 24;  // canvas units that a finger may slip before its list takes over

// Where FindReach tries, in fractions of what shows of its target.
constexpr std::array kReachSamples{0.5f, 0.2f, 0.8f};

// The object's number among its siblings, and that of each ancestor, from the top down: the order of drawing.
std::vector<std::ptrdiff_t> PlaceInTree(const Object& object) {
  const Object* parent = object.Parent();
  std::vector<std::ptrdiff_t> place = parent ? PlaceInTree(*parent) : std::vector<std::ptrdiff_t>();
  const auto& siblings = (parent ? *parent : World::Current().Root()).Children();
  place.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
  return place;
}

bool LiesOver(const Widget& a, const Widget& b) {
  const Canvas* canvasA = a.Owner().GetInParents<Canvas>();
  const Canvas* canvasB = b.Owner().GetInParents<Canvas>();
  if (canvasA == canvasB) return PlaceInTree(a.Owner()) > PlaceInTree(b.Owner());
  return DrawnBefore(canvasB, canvasA);
}

// The nearest running T on or above an object, within its canvas.
template <class T>
T* Nearest(const Object* object) {
  for (; object; object = object->Parent()) {
    if (T* found = object->Get<T>(); found && found->IsRunning()) return found;
    if (object->Get<Canvas>()) break;
  }
  return nullptr;
}

bool IsOnOrBelow(const Object* object, const Object& ancestor) {
  return object && (object == &ancestor || IsOnOrBelow(object->Parent(), ancestor));
}

bool IsFlattened(const Object& object) { return object.WorldScale().x == 0 || object.WorldScale().y == 0; }

// Unlike an intersection, this lets a rectangle of no size count.
bool Touches(const Region& a, const Region& b) {
  const Vec2 shared = a.Within(b).Size();
  return shared.x >= 0 && shared.y >= 0;
}

bool IsVisible(const Widget& widget) {
  const Exposure exposure = Exposure::Of(widget.Owner());
  if (!widget.IsRunning() || exposure.alpha <= 0 || IsFlattened(widget.Owner())) return false;
  if (exposure.canvas) return Touches(widget.GetRect().WorldBounds(), exposure.clip);
  const Vec3 shownAt = Canvas::FromWorld(widget.Position());
  return shownAt.z > 0 && Region{Vec2(0), Canvas::ScreenSize()}.Contains(shownAt);
}

}  // namespace

bool DrawnBefore(const Canvas* a, const Canvas* b) {
  return a->order != b->order ? a->order < b->order : PlaceInTree(a->Owner()) < PlaceInTree(b->Owner());
}

void Ui::Run(Phase phase) {
  if (phase == Phase::Input) {
    FitScreen();
    ReadInput();
  } else if (phase == Phase::Effects) {
    stacks.ForEach([](Stack& stack) { stack.Arrange(); });
  }
}

void Ui::FitScreen() {
  const IVec2 pixels = Engine::Current().Device().ScreenSize();
  const bool resized = std::exchange(screenPixels_, pixels) != pixels;
  if (resized) Log::Debug("The screen is {} x {} pixels", pixels.x, pixels.y);
  canvases.ForEach([resized](Canvas& canvas) {
    if (resized) canvas.FitScreen();
  });
}

void Ui::ReadInput() {
  widgets.ForEach([](Widget&) {});  // lets the stopped ones go even if nothing is ever touched or drawn
  if (pressed_ && !pressed_->IsRunning()) EndPress(/*tapped=*/false);
  if (pressed_ && pressed_ == joystick_ && !joystick_->IsHeld()) pressed_ = nullptr;  // hidden and shown again
  if (typing_ && !(focused_ && focused_->IsRunning())) Focus(nullptr);
  for (const PlatformEvent& event : Engine::Current().Events()) Handle(event);
  if (fingerDown_ && !pressed_) HandOverToStick();
  if (Joystick* joystick = RunningJoystick()) joystick->Update(keys_ != Vec2(0) ? keys_ : heldStick_);
}

void Ui::Handle(const PlatformEvent& event) {
  using Kind = PlatformEvent::Kind;
  if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp) {
    pointer_ = event.value / Canvas::PixelsPerUnit();
  }
  switch (event.kind) {
    case Kind::PointerDown: return PointerDown();
    case Kind::PointerMove: return PointerMove();
    case Kind::PointerUp: fingerDown_ = false; return EndPress(pressed_ && ControlAt(pointer_) == pressed_);
    case Kind::Wheel: return Wheel(event.value.y);
    case Kind::StickKeys: keys_ = event.value; return;
    default: return Type(event);
  }
}

void Ui::PointerDown() {
  EndPress(/*tapped=*/false);
  fingerDown_ = true;
  pressed_ = ControlAt(pointer_);
  pressedAt_ = pointer_;
  if (pressed_.Get() != focused_.Get()) Focus(nullptr);
  if (pressed_) pressed_->Press(pointer_);
}

void Ui::PointerMove() {
  if (!pressed_) return;
  if (glm::distance(pointer_, pressedAt_) > kDragThreshold) {
    ScrollList* list = Nearest<ScrollList>(&pressed_->Owner());
    if (list && list != pressed_ && list->Range() > 0) {
      EndPress(/*tapped=*/false);
      pressed_ = list;
      list->Press(pressedAt_);
    }
  }
  pressed_->Drag(pointer_);
}

void Ui::EndPress(bool tapped) {
  Control* control = std::exchange(pressed_, nullptr);
  if (!control) return;
  if (tapped) Log::Debug("Tapped {}", control->Owner().Path());
  control->Guarded([&] { control->Release(tapped); });
}

// A finger held since before the stick was there to take it, or while something lay over it, moves it as soon as it
// would have taken that finger, as though it had from the start: what the finger has dragged since counts. That is so
// where the finger went down or where it is now lies open to the stick, for a new screen may have put a button where a
// finger went down on another.
void Ui::HandOverToStick() {
  Joystick* joystick = RunningJoystick();
  if (!joystick || (ControlAt(pressedAt_) != joystick && ControlAt(pointer_) != joystick)) return;
  pressed_ = joystick;
  Vec2 origin = pressedAt_;
  if (ControlAt(pressedAt_) != joystick) {
    // Where it went down lies under a button now: the ring comes up just behind the finger instead, no farther back
    // than a full push, so that it is seen and pushes him the same way.
    const Vec2 dragged = pointer_ - pressedAt_;
    const float length = glm::length(dragged);
    if (length > joystick->radius) origin = pointer_ - dragged * (joystick->radius / length);
  }
  joystick->Press(origin);
  joystick->Drag(pointer_);
}

void Ui::Wheel(float notches) {
  const Widget* widget = HitTest(pointer_);
  if (ScrollList* list = widget ? Nearest<ScrollList>(&widget->Owner()) : nullptr) list->Wheel(notches);
}

void Ui::Type(const PlatformEvent& event) {
  if (!focused_) return;
  if (event.kind == PlatformEvent::Kind::Text) focused_->Insert(event.text);
  if (event.kind == PlatformEvent::Kind::Backspace) focused_->Backspace();
  if (event.kind == PlatformEvent::Kind::Enter) focused_->Enter();
}

void Ui::Focus(InputField* field) {
  focused_ = field;
  const bool typing = field != nullptr;
  if (std::exchange(typing_, typing) == typing) return;
  Engine::Current().Device().SetTextInput(typing);
  if (typing) Log::Debug("Typing into {}", field->Owner().Path());
}

Control* Ui::ControlAt(Vec2 point) {
  const Widget* widget = HitTest(point);
  return widget ? Nearest<Control>(&widget->Owner()) : nullptr;
}

Widget* Ui::HitTest(Vec2 point) {
  Widget* top = nullptr;
  widgets.ForEach([&](Widget& widget) {
    if (!widget.Catches(point)) return;
    const Exposure exposure = Exposure::Of(widget.Owner());
    if (exposure.TakesTouches() && exposure.clip.Contains(point) && (!top || LiesOver(widget, *top))) top = &widget;
  });
  return top;
}

Reach Ui::FindReach(const Object& target) {
  const Rect* rect = target.Get<Rect>();
  const Exposure exposure = Exposure::Of(target);
  const bool fadedOut = exposure.alpha <= 0 && !exposure.TakesTouches();
  if (!rect || !target.IsActive() || !exposure.canvas || fadedOut || IsFlattened(target)) return {};
  const Region shown = rect->WorldBounds().Within(exposure.clip);
  if (shown.IsEmpty()) return {Reach::Outcome::OffScreen};

  // A label is reached through its button; a button is not reached through another that lies within it.
  const Control* control = Nearest<Control>(&target);
  const bool partOfControl = control && !dynamic_cast<const ScrollList*>(control);
  const auto reaches = [&](const Object& hit) {
    return partOfControl ? Nearest<Control>(&hit) == control : IsOnOrBelow(&hit, target);
  };
  Reach reach{Reach::Outcome::Covered};
  for (const float y : kReachSamples) {
    for (const float x : kReachSamples) {
      const Widget* hit = HitTest(shown.At({x, y}));
      if (hit && reaches(hit->Owner())) return {Reach::Outcome::Reached, shown.At({x, y}) * Canvas::PixelsPerUnit()};
      if (hit && !reach.cover) reach.cover = &hit->Owner();
    }
  }
  return reach;
}

std::vector<Text*> Ui::VisibleTexts() const {
  std::vector<Text*> texts = World::Current().Root().GetAllBelow<Text>();
  std::erase_if(texts, [](const Text* text) { return text->color.a <= 0 || !IsVisible(*text); });
  return texts;
}

std::vector<Button*> Ui::VisibleButtons() const {
  std::vector<Button*> buttons = World::Current().Root().GetAllBelow<Button>();
  std::erase_if(buttons, [](const Button* button) { return !IsVisible(*button); });
  return buttons;
}

}  // namespace engine
