#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct PlatformEvent {
  enum class Kind {
    PointerDown,  // one finger or the mouse, at `value` pixels from the screen's lower left
    PointerMove,
    PointerUp,
    Wheel,      // `value.y` notches away from the user, with the pointer where it last moved
    StickKeys,  // the direction keys now held, as `value` with each axis -1, 0 or 1
    Text,       // `text`, in UTF-8
    Backspace,
    Enter,
    Pause,
    Resume,
    Quit,
  };

  Kind kind;
  Vec2 value{0};
  std::string text;
};

// All that the engine asks of the machine. WindowPlatform is the real one, VirtualPlatform has no window and no clock.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::vector<PlatformEvent> PollEvents() = 0;
  virtual void SetTextInput(bool wanted) = 0;

  virtual IVec2 ScreenSize() const = 0;  // pixels
  virtual void OpenGraphics() = 0;       // makes an OpenGL ES 3 context current, whose framebuffer 0 is the screen
  virtual void Present() = 0;

  virtual double LocalTime() const = 0;  // the device's wall clock: seconds since 1970-01-01 00:00 in its own zone
  virtual double Uptime() const = 0;     // seconds since start, time asleep included; never goes back
  virtual bool IsRealTime() const = 0;   // false when frames run on a virtual clock
  virtual bool IsNetworkReachable() const = 0;
};

}  // namespace engine
