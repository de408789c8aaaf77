#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Platform.h"

union SDL_Event;

namespace engine {

// A resizable window with the machine's own mouse, touch screen, keyboard and clocks.
class WindowPlatform : public Platform {
 public:
  // Throws, with one clear line, when there is no display or no OpenGL ES 3.
  WindowPlatform(const std::string& title, IVec2 size);
  ~WindowPlatform() override;

  // Where this user's files of that application belong.
  static std::filesystem::path DataFolder(const std::string& application);

  std::vector<PlatformEvent> PollEvents() override;
  void SetTextInput(bool wanted) override;
  IVec2 ScreenSize() const override;
  void OpenGraphics() override {}
  void Present() override;
  double LocalTime() const override;
  double Uptime() const override;
  bool IsRealTime() const override { return true; }
  bool IsNetworkReachable() const override;

 private:
  struct Window;

  void Translate(const SDL_Event& event, std::vector<PlatformEvent>& events) const;
  Vec2 ToPixels(int x, int y) const;
  Vec2 HeldDirection() const;

  std::unique_ptr<Window> window_;
  double startedAt_;
  Vec2 direction_{0};
  bool typing_ = false;
};

}  // namespace engine
