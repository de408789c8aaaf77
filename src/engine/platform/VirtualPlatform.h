#pragma once

#include <memory>
#include <utility>

#include "engine/platform/Platform.h"

namespace engine {

// A device that is told what happens to it. It draws off screen, and makes a graphics context only when asked to.
class VirtualPlatform : public Platform {
 public:
  explicit VirtualPlatform(IVec2 screenSize = {540, 960}, double localTime = 0);
  ~VirtualPlatform() override;

  void Post(PlatformEvent event) { events_.push_back(std::move(event)); }

  // A negative time sets the wall clock back and leaves the uptime alone.
  void PassTime(double seconds);

  // Only before anything is drawn.
  void Resize(IVec2 screenSize) { screenSize_ = screenSize; }

  void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

  std::vector<PlatformEvent> PollEvents() override { return std::exchange(events_, {}); }
  void SetTextInput(bool /*wanted*/) override {}
  IVec2 ScreenSize() const override { return screenSize_; }
  void OpenGraphics() override;
  void Present() override {}
  double LocalTime() const override { return localTime_; }
  double Uptime() const override { return uptime_; }
  bool IsRealTime() const override { return false; }
  bool IsNetworkReachable() const override { return reachable_; }

 private:
  class Graphics;

  std::vector<PlatformEvent> events_;
  std::unique_ptr<Graphics> graphics_;
  IVec2 screenSize_;
  double localTime_;
  double uptime_ = 0;
  bool reachable_ = true;
};

}  // namespace engine
