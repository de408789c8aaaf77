#pragma once

#include <vector>

#include "engine/scene/Roster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Stack.h"

namespace engine {

// Whether a finger can get at something, and where.
struct Reach {
  enum class Outcome { Reached, Hidden, Covered, OffScreen };  // scrolled out of its list counts as off the screen

  Outcome outcome = Outcome::Hidden;
  Vec2 pixel{0};      // when reached: from the screen's lower left, as in a PlatformEvent
  Ref<Object> cover;  // when covered: what takes the touch; null when it falls through

  explicit operator bool() const { return outcome == Outcome::Reached; }
};

// By their order, then by their place in the scene.
bool DrawnBefore(const Canvas* a, const Canvas* b);

// Hands the frame's input to the controls, keeps the layout up to date, and answers questions about what is on show.
class Ui : public System {
 public:
  void Run(Phase phase) override;

  // The topmost widget that stops a touch at that point, in canvas units.
  Widget* HitTest(Vec2 point);
  Reach FindReach(const Object& target);

  // Running, and not faded out, scaled to nothing or wholly outside the screen or their list; in the scene's order.
  // The texts include those in the world that the main camera has in view.
  std::vector<Text*> VisibleTexts() const;
  std::vector<Button*> VisibleButtons() const;

  Joystick* RunningJoystick() const { return joystick_ && joystick_->IsRunning() ? joystick_.Get() : nullptr; }

  // Pushes whichever joystick is running, until changed.
  void HoldStick(Vec2 direction) { heldStick_ = direction; }

  InputField* Focused() const { return focused_; }
  void Focus(InputField* field);  // or null

  // Each joins as it starts running.
  Roster<Canvas> canvases;
  Roster<Widget> widgets;
  Roster<Stack> stacks;
  void Join(Joystick& joystick) { joystick_ = &joystick; }

 private:
  void FitScreen();
  void ReadInput();
  void Handle(const PlatformEvent& event);
  void PointerDown();
  void PointerMove();
  void EndPress(bool tapped);
  void HandOverToStick();
  Control* ControlAt(Vec2 point);
  void Wheel(float notches);
  void Type(const PlatformEvent& event);

  Vec2 pointer_{0};  // canvas units
  Vec2 pressedAt_{0};
  bool fingerDown_ = false;
  Ref<Control> pressed_;
  Ref<InputField> focused_;
  bool typing_ = false;
  Ref<Joystick> joystick_;
  Vec2 keys_{0};
  Vec2 heldStick_{0};
  IVec2 screenPixels_{0};
};

}  // namespace engine
