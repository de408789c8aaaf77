/*
 * Turns joints on top of the pose that the clips left. In each frame Release must undo the last
 * turns before the clips run, and Advance follows them: it moves the shown weight and has the
 * concrete rig Solve. Solvers turn joints through Turn, which records what Release needs.
 */
#include "engine/animation/Rig.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

Quat TurnBetween(const Vec3& from, const Vec3& to) {
  // A zero vector has no direction to turn from or to.
  if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return kNoRotation;
  return glm::normalize(glm::rotation(Normalized(from), Normalized(to)));
}

}  // namespace

void Rig::Describe(Schema<Rig>& schema) { FIELDS(schema, target, weight, easeTime); }

void Rig::OnDisable() {
  Release();
  // Enabled again, the rig eases in from nothing.
  shownWeight_ = 0;
}

// Otherwise a joint that no clip keys would be turned further every frame.
void Rig::Release() {
  // Undone from the last to the first, because one joint may be turned twice and each `before` is
  // then the previous `after`. A joint that something else has turned since keeps its new
  // rotation.
  for (; !bends_.empty(); bends_.pop_back()) {
    const Bend& bend = bends_.back();
    if (bend.joint && bend.joint->LocalRotation() == bend.after) bend.joint->SetLocalRotation(bend.before);
  }
}

void Rig::Advance() {
  // With 0.12 seconds and a frame of 0.03 the weight moves by up to 0.25. A step of 1 covers the
  // whole range at once.
  const float step = easeTime > 0 ? Time::Delta() / easeTime : 1;
  shownWeight_ = glm::clamp(Clamp01(weight), shownWeight_ - step, shownWeight_ + step);
  if (shownWeight_ > 0 && target) Solve(Eased(Ease::InOutSine, shownWeight_));
}

void Rig::Turn(Object& joint, const Quat& turn) {
  const Quat before = joint.LocalRotation();
  joint.SetRotation(turn * joint.Rotation());
  // The rotation is read back from the joint, so that Release compares with exactly what it holds.
  bends_.push_back({&joint, before, joint.LocalRotation()});
}

void AimRig::Describe(Schema<AimRig>& schema) { FIELDS(schema, joint, axis, maxAngle); }

void AimRig::OnEnable() { Use<AnimationSystem>().aimRigs.Join(this); }

void AimRig::Solve(float share) {
  if (!joint) return;
  const Quat turn = TurnBetween(joint->Rotation() * axis, target->Position() - joint->Position());
  // The limit comes before the share: a target 120 degrees off with a maxAngle of 90 and a share
  // of 0.5 turns the joint by 45.
  Turn(*joint, Slerp(kNoRotation, TurnToward(kNoRotation, turn, glm::radians(maxAngle)), share));
}

void TwoBoneRig::Describe(Schema<TwoBoneRig>& schema) { FIELDS(schema, root, mid, tip); }

void TwoBoneRig::OnEnable() { Use<AnimationSystem>().twoBoneRigs.Join(this); }

// The middle joint opens until the limb is as long as the way to the goal; then the root swings it there.
void TwoBoneRig::Solve(float share) {
  if (!root || !mid || !tip) return;
  const Vec3 goal = glm::mix(tip->Position(), target->Position(), share) - root->Position();
  const Vec3 upper = root->Position() - mid->Position();
  const Vec3 lower = tip->Position() - mid->Position();
  const float lengths = glm::length(upper) * glm::length(lower);
  if (lengths == 0) return;

  // The law of cosines: bones of 3 and 4 with a goal 5 away need 90 degrees. A goal 8 away gives
  // -1.6, which the clamp makes a straight limb.
  const float cosine = (glm::dot(upper, upper) + glm::dot(lower, lower) - glm::dot(goal, goal)) / (2 * lengths);
  const float opening = std::acos(glm::clamp(cosine, -1.0f, 1.0f)) - glm::radians(AngleBetween(upper, lower));
  Vec3 hinge = Normalized(glm::cross(upper, lower));
  if (hinge == Vec3(0)) hinge = mid->Rotation() * kRight;  // a straight limb bends as an elbow does
  Turn(*mid, glm::angleAxis(opening, hinge));
  // The tip has to be read again here, since turning the middle joint moved it.
  Turn(*root, TurnBetween(tip->Position() - root->Position(), goal));
}

}  // namespace engine
