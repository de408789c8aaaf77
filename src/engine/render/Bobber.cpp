/*
 * Moves the object along a sine wave, its phase wrapped within one turn.
 */
#include "engine/render/Bobber.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/Time.h"

namespace engine {

void Bobber::Describe(Schema<Bobber>& schema) { FIELDS(schema, height, seconds); }

void Bobber::OnFrame() {
  if (seconds <= 0) return;
  phase_ = glm::fract(phase_ + Time::Delta() / seconds);
  const float lift = height * std::sin(phase_ * glm::two_pi<float>());
  // Adds only the change in lift, so that moves made elsewhere survive.
  Owner().SetLocalPosition(Owner().LocalPosition() + kUp * (lift - std::exchange(lift_, lift)));
}

}  // namespace engine
