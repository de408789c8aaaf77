#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine {

// The uniforms of Shaders/Lighting.glsl for one picture.
class Lighting {
 public:
  static constexpr std::size_t kMostLights = 6;

  // What a lit shader is compiled with.
  static std::string Preamble(std::string_view defines);

  explicit Lighting(const DrawList& list);

  void Bind(Shader& shader) const;

 private:
  const DrawList& list_;
  std::vector<Vec4> places_;  // with 1 / range squared
  std::vector<Vec3> colors_;
};

}  // namespace engine
