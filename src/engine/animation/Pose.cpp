/*
 * Writes what clips key into the objects, and gives the objects their own values back afterwards.
 * Bind finds a slot for each track, and tracks of the same property share one, which is how a
 * later Sample overrides an earlier one. Apply then takes the rest value when a slot is first
 * keyed, combines it with the key, fades and writes. A slot that is no longer keyed fades to its
 * rest value and is let go.
 */
#include "engine/animation/Pose.h"

namespace engine {
namespace {

using Property = Track::Property;

constexpr int kNoSlot = -1;

Vec4 Numbers(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion's constructor takes w first, while the vector keeps it last.
Quat AsRotation(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }

// The path as written takes precedence over the `//` form.
Object* FindJoint(Object& root, const std::string& path) {
  Object* joint = root.Find(path);
  return joint ? joint : root.Find("//" + path);
}

Component* FindComponent(const Object& joint, const ComponentType& type) {
  for (const auto& component : joint.Components()) {
    if (component->Type().IsA(type)) return component.get();
  }
  return nullptr;
}

// The root itself counts as attached; a null joint doesn't.
bool IsAttached(const Object* joint, const Object& root) {
  while (joint && joint != &root) joint = joint->Parent();
  return joint != nullptr;
}

}  // namespace

Pose::Binding Pose::Bind(const Clip& clip, Object& root) {
  Binding binding;
  binding.reserve(clip.tracks.size());
  for (const Track& track : clip.tracks) binding.push_back(SlotFor(track, root));
  return binding;
}

int Pose::SlotFor(const Track& track, Object& root) {
  Object* joint = FindJoint(root, track.joint);
  Component* component = joint && track.field ? FindComponent(*joint, *track.componentType) : nullptr;
  if (!joint || (track.field && !component)) {
    // Sample and Fade skip this index, so the binding still has one entry for each track.
    if (track.optional) return kNoSlot;
    track.source.Fail(joint ? fmt::format("{} of {} has no {}", track.joint, root.name, track.componentType->name)
                            : fmt::format("{} has no joint {}", root.name, track.joint));
  }
  if (!IsAttached(joint, root)) track.source.Fail("a clip keys only its own object and what is below it");
  if (joint == &root && track.property == Property::Active) track.source.Fail("a clip cannot switch its own object");

  // Slots are shared across clips, so a cross-fade between two of them continues from one `shown`
  // value.
  const auto same = std::ranges::find_if(slots_, [&](const Slot& slot) {
    return slot.joint == joint && slot.property == track.property && slot.component == component &&
           (!track.field || slot.field->name == track.field->name);
  });
  if (same != slots_.end()) return static_cast<int>(same - slots_.begin());
  slots_.push_back({joint, component, track.field, track.property, track.curves.front().IsSwitch()});
  return static_cast<int>(slots_.size()) - 1;
}

// It starts from what is shown, even halfway through another fade, so an interrupted fade doesn't
// jump. Switches have nothing between on and off and change at once.
void Pose::Fade(const Binding& binding, float seconds) {
  for (const int index : binding) {
    if (index == kNoSlot || slots_[index].isSwitch) continue;
    Slot& slot = slots_[index];
    slot.fadeLeft = slot.fadeSeconds = seconds;
    slot.fadeFrom = slot.shown;
  }
}

void Pose::Sample(const Clip& clip, const Binding& binding, float time) {
  for (std::size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] == kNoSlot) continue;
    Slot& slot = slots_[binding[i]];
    slot.key = clip.tracks[i].Sample(time);
    slot.keyed = true;
  }
}

void Pose::Apply(const Object& root, float seconds) {
  for (Slot& slot : slots_) {
    // Clearing the flag here makes every clip sample again for the next frame.
    const bool keyed = std::exchange(slot.keyed, false);
    if (!(keyed || slot.held) || !IsAttached(slot.joint, root)) continue;
    // On taking a property over, the fade must start from the game's value, as `shown` is stale or
    // was never set.
    if (!slot.held) slot.rest = slot.fadeFrom = slot.Read();
    slot.fadeLeft -= seconds;
    // With a fade of 0.5 seconds and frames of 0.25, an unkeyed slot is halfway to rest after the
    // first. In the second nothing is left: it writes the exact rest value and is released.
    slot.held = keyed || slot.fadeLeft > 0;
    slot.shown = slot.Faded(keyed ? slot.Keyed() : slot.rest);
    slot.Write(slot.shown);
  }
}

// With no key and no fade left, Apply writes the rest value of each held slot that is still
// attached and releases it.
void Pose::Rest(const Object& root) {
  for (Slot& slot : slots_) {
    slot.keyed = false;
    slot.fadeLeft = 0;
  }
  Apply(root, 0);
}

Vec4 Pose::Slot::Read() const {
  switch (property) {
    case Property::Rotation: return Numbers(joint->LocalRotation());
    case Property::Position: return {joint->LocalPosition(), 0};
    case Property::Scale: return {joint->LocalScale(), 0};
    case Property::Active: return Codec<bool>::ToNumbers(joint->IsActiveSelf());
    case Property::Field: break;
  }
  return field->getNumbers(component.Get());
}

// Keys of a joint's rotation, position and scale are relative to its rest value: a rest scale of 2
// and a key of 1.5 give 3. Switches and fields take the key as it is.
Vec4 Pose::Slot::Keyed() const {
  switch (property) {
    case Property::Rotation: return Numbers(AsRotation(rest) * FromAngles(key));
    case Property::Position: return rest + key;
    case Property::Scale: return rest * key;
    default: return key;
  }
}

Vec4 Pose::Slot::Faded(const Vec4& target) const {
  // This also keeps a fade of 0 seconds from dividing by zero.
  if (fadeLeft <= 0) return target;
  const float share = 1 - fadeLeft / fadeSeconds;
  if (property != Property::Rotation) return glm::mix(fadeFrom, target, share);
  // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
  // round. Mixing shortens the result, hence the normalize.
  return glm::normalize(glm::mix(glm::dot(fadeFrom, target) < 0 ? -fadeFrom : fadeFrom, target, share));
}

void Pose::Slot::Write(const Vec4& value) const {
  switch (property) {
    case Property::Rotation: joint->SetLocalRotation(AsRotation(value)); break;
    case Property::Position: joint->SetLocalPosition(value); break;
    case Property::Scale: joint->SetLocalScale(Vec3(value)); break;
    case Property::Active: joint->SetActive(Codec<bool>::FromNumbers(value)); break;
    case Property::Field: field->setNumbers(component.Get(), value); break;
  }
}

}  // namespace engine
