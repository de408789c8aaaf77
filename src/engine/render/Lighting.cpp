/*
 * Picks the point lights nearest the camera's focus and passes them, with the camera and the
 * atmosphere, to lit shaders. The constructor sorts and packs the lights once, and Bind can then
 * serve several shaders. The draw list is held by reference, so it must outlive this object.
 */
#include "engine/render/Lighting.h"

#include <GLES3/gl3.h>

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float kHandOverDistance = 4;     // over which a light dims before a nearer one takes its place
constexpr double kClockPeriod = 628.3185;  // seconds; whole turns of every wave in the shaders

}  // namespace

std::string Lighting::Preamble(std::string_view defines) {
  return fmt::format("#define MOST_LIGHTS {}\n#define MOST_JOINTS {}\n{}\n{}", kMostLights, ModelData::kMostJoints,
                     defines, Use<Assets>().Bytes("Shaders/Lighting", ".glsl"));
}

Lighting::Lighting(const DrawList& list) : list_(list) {
  const auto distance = [&](const DrawList::PointLight& light) {
    return glm::distance(light.position, list.view.focus);
  };
  std::vector<DrawList::PointLight> lights = list.lights;
  std::ranges::stable_sort(lights, {}, distance);
  for (std::size_t i = 0; i < std::min(lights.size(), kMostLights); ++i) {
    // With more lights than places, a light fades as its distance nears that of the first one left
    // out, so that a swap does not show as a jump. If that one is 10 away, a light at 9 keeps a
    // quarter of its colour and one at 6 keeps it whole. The nearest stays at full strength.
    const bool contested = lights.size() > kMostLights && i > 0;
    const float share =
        contested ? Clamp01((distance(lights[kMostLights]) - distance(lights[i])) / kHandOverDistance) : 1;
    places_.emplace_back(lights[i].position, 1 / (lights[i].range * lights[i].range));
    colors_.push_back(lights[i].color * share);
  }
}

void Lighting::Bind(Shader& shader) const {
  const Atmosphere& air = list_.atmosphere;
  shader.Bind();
  shader.Set("uViewProjection", list_.view.viewProjection);
  shader.Set("uEye", list_.view.eye);
  // The remainder is taken in double, before the cast, since a float of a large time would lose
  // the small steps between frames.
  shader.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
  shader.Set("uMoonDirection", Normalized(air.moonDirection));
  shader.Set("uMoon", Vec3(air.moon));
  shader.Set("uAmbient", Vec3(air.ambient));
  shader.Set("uRim", Vec3(air.rim));
  shader.Set("uFog", air.fog);
  shader.Set("uFogSpan", Vec4(list_.view.focus.x, list_.view.focus.z, air.fogStart,
                              1 / std::max(air.fogEnd - air.fogStart, 0.01f)));
  const int count = static_cast<int>(places_.size());
  shader.Set("uLightCount", count);
  // An empty vector has no element 0 whose address could be taken below.
  if (count == 0) return;
  glUniform4fv(shader.Location("uLightPlaces"), count, &places_[0].x);
  glUniform3fv(shader.Location("uLightColors"), count, &colors_[0].x);
}

}  // namespace engine
