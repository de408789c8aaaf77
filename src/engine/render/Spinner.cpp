/*
 * Adds a small turn to its object's local rotation each frame, in step with the time passed.
 */
#include "engine/render/Spinner.h"

#include "engine/base/Time.h"

namespace engine {

void Spinner::Describe(Schema<Spinner>& schema) {
  FIELDS(schema, speed);
  schema.Shorthand("speed");
}

void Spinner::OnFrame() {
  // Multiplying on the right turns about the object's own axes; normalizing keeps rounding errors
  // from piling up.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Quat(glm::radians(speed * Time::Delta()))));
}

}  // namespace engine
