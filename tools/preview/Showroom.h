#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"

namespace preview {

struct ShowroomOptions {
  std::vector<std::string> subjects;  // resource paths, or templates written in place
  std::string environment = "Environments/Forest";
  std::string view = "close";
  std::optional<float> pitch;  // degrees
  std::optional<float> turn;
  std::optional<float> distance;
  std::vector<float> focus;  // x and z
  int columns = 0;
  int frames = 1;
  float start = 0;  // seconds
  float seconds = 1;
  bool portrait = false;
  bool lamp = false;
  bool bare = false;
  bool live = false;
};

// Sets models and templates out side by side and takes their picture.
class Showroom {
 public:
  Showroom(engine::VirtualPlatform& platform, ShowroomOptions options);

  engine::Picture Shoot();  // the frames from left to right
  double MillisecondsToDraw(int pictures);

 private:
  engine::Object& Make(const std::string& subject) const;
  void SetOut();
  void PlaceCamera();
  void Dress();
  float FittingDistance(const engine::Vec3& target, const engine::Quat& rotation) const;
  void Play(float seconds);

  engine::VirtualPlatform& platform_;
  ShowroomOptions options_;
  std::vector<engine::Ref<engine::Object>> subjects_;
  std::vector<engine::Bounds> bounds_;
  engine::Ref<engine::Camera> camera_;
  engine::Vec3 target_{0};
};

}  // namespace preview
