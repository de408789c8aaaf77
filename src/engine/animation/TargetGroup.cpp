/*
 * Moves its object to the weighted mean of the targets that count, once per Advance. Weights 1 and
 * 3 at x 0 and 4 give 3.
 */
#include "engine/animation/TargetGroup.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void TargetGroup::Entry::Describe(Schema<Entry>& schema) {
  FIELDS(schema, target, weight, radius, figureMin, figureMax);
}

void TargetGroup::Describe(Schema<TargetGroup>& schema) { FIELDS(schema, entries); }

void TargetGroup::OnEnable() { Use<AnimationSystem>().groups.Join(this); }

void TargetGroup::Advance() {
  Vec3 sum(0);
  float weights = 0;
  for (const Entry& entry : entries) {
    if (!entry.Counts()) continue;
    sum += entry.target->Position() * entry.weight;
    weights += entry.weight;
  }
  // When no entry counts, the object stays where it is.
  if (weights > 0) Owner().SetPosition(sum / weights);
}

}  // namespace engine
