/*
 * Runs the game in an SDL window and turns SDL's events into PlatformEvents. The constructor sets
 * hints, starts SDL, then makes the window and its OpenGL ES context, in that order, and throws if
 * a step it depends on fails. PollEvents translates the queue first and then compares the held
 * direction keys with those it last reported. Mouse positions arrive in window units from the top
 * left and leave as drawable pixels from the lower left.
 */
#include "engine/platform/WindowPlatform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Kind = PlatformEvent::Kind;

constexpr IVec2 kSmallestWindow{240, 320};

double ReadClock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Call it straight after the SDL call that failed, before another one can replace SDL's error
// text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

// Holds what must be undone, in a member that is complete before SDL starts, so a throw later in
// WindowPlatform's constructor still cleans up. The context goes before its window, and SDL itself
// last.
struct WindowPlatform::Window {
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    SDL_Quit();
  }

  SDL_Window* handle = nullptr;
  SDL_GLContext context = nullptr;
};

WindowPlatform::WindowPlatform(const std::string& title, IVec2 size)
    : window_(std::make_unique<Window>()), startedAt_(ReadClock(CLOCK_BOOTTIME)) {
  // Left to itself, SDL would fall back on a screen that nobody can see.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  // X11 is tried first even under Wayland. At default priority, a driver named in the environment
  // still wins.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The click that brings the window to the front also reaches the game, instead of being
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // These must be set before the window is created, because SDL chooses the framebuffer format
  // then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window_->handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_->handle) window_->context = SDL_GL_CreateContext(window_->handle);
  if (!window_->context) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(window_->handle, kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on. Stopping it matches typing_, which starts false, since
  // SetTextInput acts only on a change.
  SDL_StopTextInput();
}

WindowPlatform::~WindowPlatform() = default;

std::filesystem::path WindowPlatform::DataFolder(const std::string& application) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, application.c_str()), SDL_free);
  if (!folder) Fail("there is no folder for the saved game");
  return folder.get();
}

std::vector<PlatformEvent> WindowPlatform::PollEvents() {
  std::vector<PlatformEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  // Sent only on a change: holding D for ten polls gives one event with (1, 0), and letting go
  // gives one with (0, 0).
  if (const Vec2 held = HeldDirection(); held != direction_) {
    direction_ = held;
    events.push_back({Kind::StickKeys, held});
  }
  return events;
}

// SDL reports the first finger as the mouse.
void WindowPlatform::Translate(const SDL_Event& event, std::vector<PlatformEvent>& events) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      events.push_back({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToPixels(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION: events.push_back({Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL: events.push_back({Kind::Wheel, {0, event.wheel.preciseY}}); break;
    case SDL_TEXTINPUT: events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_KEYDOWN:
      // Key repeats are not filtered out, so holding Backspace keeps erasing.
      if (event.key.keysym.sym == SDLK_BACKSPACE) events.push_back({Kind::Backspace});
      if (event.key.keysym.sym == SDLK_RETURN) events.push_back({Kind::Enter});
      break;
    case SDL_WINDOWEVENT:
      // A window can be minimized and then hidden, so two Pause events may come with no Resume
      // between them.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
        events.push_back({Kind::Pause});
      } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        events.push_back({Kind::Resume});
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: events.push_back({Kind::Pause}); break;
    case SDL_APP_DIDENTERFOREGROUND: events.push_back({Kind::Resume}); break;
    case SDL_QUIT: events.push_back({Kind::Quit}); break;
    default: break;
  }
}

// Flips first and scales after. In a 400 by 300 window with 800 by 600 pixels, (100, 50) becomes
// (100, 250) and then (200, 500).
Vec2 WindowPlatform::ToPixels(int x, int y) const {
  IVec2 size;
  SDL_GetWindowSize(window_->handle, &size.x, &size.y);
  return Vec2(x, size.y - y) * Vec2(ScreenSize()) / Vec2(size);
}

Vec2 WindowPlatform::HeldDirection() const {
  // The letter keys are text while typing, so a direction held when typing begins is reported as
  // released at the next poll.
  if (typing_) return Vec2(0);
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Scancodes name places on the keyboard, so the four letters keep their shape in other layouts.
  // A letter and its arrow together count once, and opposite directions cancel out.
  const auto held = [keys](SDL_Scancode letter, SDL_Scancode arrow) { return keys[letter] || keys[arrow] ? 1 : 0; };
  return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
          held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

void WindowPlatform::SetTextInput(bool wanted) {
  if (std::exchange(typing_, wanted) != wanted) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

IVec2 WindowPlatform::ScreenSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_->handle, &size.x, &size.y);
  // Never zero, so that callers can divide by it, as Camera does for its aspect.
  return glm::max(size, IVec2(1));
}

void WindowPlatform::Present() { SDL_GL_SwapWindow(window_->handle); }

double WindowPlatform::LocalTime() const {
  const double universal = ReadClock(CLOCK_REALTIME);
  const auto whole = static_cast<std::time_t>(universal);
  std::tm local{};
  localtime_r(&whole, &local);
  // The offset is in seconds east of UTC, daylight saving included: 1000.5 in a zone one hour
  // ahead gives 4600.5.
  return universal + static_cast<double>(local.tm_gmtoff);
}

double WindowPlatform::Uptime() const { return ReadClock(CLOCK_BOOTTIME) - startedAt_; }

bool WindowPlatform::IsNetworkReachable() const {
  ifaddrs* list = nullptr;
  // When the interfaces cannot be listed, the network is assumed to be there.
  if (getifaddrs(&list) != 0) return true;
  bool reachable = false;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // One running interface with an IP address is enough, loopback aside. Nothing is sent to find
    // out whether anything answers.
    reachable |= hasAddress && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return reachable;
}

}  // namespace engine
