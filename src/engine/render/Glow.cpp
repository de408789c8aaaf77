/*
 * Draws a pulsing spot, as a decal or a billboard.
 */
#include "engine/render/Glow.h"

#include "engine/render/DrawList.h"

namespace engine {

void Glow::Describe(Schema<Glow>& schema) { FIELDS(schema, color, radius, pulse, pulseSeconds, flat); }

void Glow::Show(DrawList& list) const {
  // A radius of 1 with a pulse of 0.2 swings between 0.8 and 1.2 at unit scale.
  const float reach = radius * WidthScale(Owner().WorldMatrix()) * (1 + pulse * std::sin(PhaseOf(*this, pulseSeconds)));
  if (flat) {
    list.AddDecal({Position(), kRight * reach, kForward * reach, color});
  } else {
    list.AddBillboard({Position(), list.view.right * reach, list.view.up * reach, color});
  }
}

}  // namespace engine
