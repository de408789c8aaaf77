/*
 * Hands the light and air of one running environment to a draw list, whichever order they are
 * visited in.
 */
#include "engine/render/Environment.h"

#include "engine/render/DrawList.h"

namespace engine {

void Atmosphere::Describe(Schema<Atmosphere>& schema) {
  FIELDS(schema, moonDirection, moon, ambient, rim, fog, fogStart, fogEnd);
}

Atmosphere Atmosphere::Studio(const Quat& cameraRotation) {
  return {.moonDirection = cameraRotation * Vec3(-0.5f, 0.6f, -0.65f),
          .moon{0.62f, 0.57f, 0.48f, 1},
          .ambient{0.72f, 0.72f, 0.8f, 1},
          .rim{0.2f, 0.25f, 0.33f, 1},
          .fog = Color(0)};
}

void Environment::Describe(Schema<Environment>& schema) {
  FIELDS(schema, atmosphere);
  schema.Shorthand("atmosphere");
}

void Environment::Show(DrawList& list) const {
  // A later turn wins: after turn 3 has been stored, turn 2 is skipped. One without an atmosphere
  // leaves the list as it was.
  if (!atmosphere || turn_ < list.atmosphereTurn) return;
  list.atmosphere = *atmosphere;
  list.atmosphereTurn = turn_;
}

}  // namespace engine
