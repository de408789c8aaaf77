/*
 * Turns the written form of a clip into tracks of curves and a list of events in order of time.
 * For each joint, Finish first borrows tracks from another joint if `mirror` or `copy` asks for
 * it, then reads the joint's own channels. Channels for the same property become curves of one
 * track, and Track::Sample returns their sum. Mistakes in the content go to Value::Fail, and the
 * code after such a call relies on it not returning.
 */
#include "engine/animation/Clip.h"

#include <array>

namespace engine {
namespace {

using Property = Track::Property;

// The curve is multiplied by `axes`, so `ry` keeps its second component and adds nothing to the
// others.
struct Channel {
  std::string_view name;
  Property property;
  Vec4 axes;
  bool isVector = false;  // a flat list of numbers is one value, not several keys
};

constexpr std::array kChannels{
    Channel{"rotation", Property::Rotation, Vec4(1), true},
    Channel{"rx", Property::Rotation, {1, 0, 0, 0}},
    Channel{"ry", Property::Rotation, {0, 1, 0, 0}},
    Channel{"rz", Property::Rotation, {0, 0, 1, 0}},
    Channel{"position", Property::Position, Vec4(1), true},
    Channel{"x", Property::Position, {1, 0, 0, 0}},
    Channel{"y", Property::Position, {0, 1, 0, 0}},
    Channel{"z", Property::Position, {0, 0, 1, 0}},
    Channel{"scale", Property::Scale, Vec4(1)},
    Channel{"active", Property::Active, Vec4(1)},
};
// These stand among a joint's channels without being any. An option missing from this list would
// be looked up as a channel and then as a component's field.
constexpr std::array<std::string_view, 4> kJointOptions{"mirror", "copy", "phase", "ease"};

std::string JointName(const std::string& written) {
  return written.ends_with('?') ? written.substr(0, written.size() - 1) : written;
}

// The name is split at its first dot: `Light.intensity` means the field `intensity` of the
// component type `Light`.
void FindField(const std::string& name, Track& track) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) track.source.Fail("there is no kind of track called " + name);
  track.property = Property::Field;
  track.componentType = ComponentType::Find(name.substr(0, dot));
  track.field = track.componentType ? track.componentType->FindField(name.substr(dot + 1)) : nullptr;
  if (!track.field || !track.field->setNumbers) track.source.Fail(name + " is not a field that a clip can key");
}

Curve ReadCurve(const Channel& channel, const Value& keys, const Curve::Timing& timing) {
  // For `rotation`, [0, 90, 0] is one value and gets wrapped as a single key, while for `scale`
  // three numbers are three keys. An empty list counts as a vector here and fails on its size.
  const bool isOneVector = channel.isVector && keys.IsList() && std::ranges::all_of(keys.Items(), &Value::IsNumber);
  if (isOneVector && keys.Items().size() != 3) keys.Fail("expected 3 numbers, or a list of keys");
  Curve curve(isOneVector ? Value::OfList({keys}, keys.Where()) : keys, timing);
  curve.Multiply(channel.axes);
  return curve;
}

// `joint` is what all its tracks have in common.
void AddChannel(const std::string& name, const Value& keys, const Track& joint, const Curve::Timing& timing,
                std::vector<Track>& tracks) {
  Track track = joint;
  track.source = keys;
  const auto* channel = std::ranges::find(kChannels, name, &Channel::name);
  if (channel == kChannels.end()) {
    FindField(name, track);
    track.curves.emplace_back(keys, timing);
    tracks.push_back(std::move(track));
    return;
  }
  track.property = channel->property;
  // `x` and `y` of one joint share a track with two curves. As curves are summed, `x` written
  // beside `position` is added to it.
  const auto same = std::ranges::find(tracks, track.property, &Track::property);
  (same == tracks.end() ? tracks.emplace_back(track) : *same).curves.push_back(ReadCurve(*channel, keys, timing));
}

std::vector<Track> ReadChannels(const Value& channels, const Track& joint, Curve::Timing timing) {
  // `timing` is a copy, so a joint's own ease replaces the clip's for that joint alone.
  if (const Value* ease = channels.Find("ease")) timing.ease = ReadAs<Ease>(*ease);
  std::vector<Track> tracks;
  for (const auto& [name, keys] : channels.Entries()) {
    if (std::ranges::find(kJointOptions, name) == kJointOptions.end()) AddChannel(name, keys, joint, timing, tracks);
  }
  return tracks;
}

// Reflects left to right: a position (1, 2, 3) becomes (-1, 2, 3) and a rotation (10, 20, 30)
// becomes (10, -20, -30). Other properties stay as they are.
void Mirror(Track& track) {
  for (Curve& curve : track.curves) {
    if (track.property == Property::Rotation) curve.Multiply({1, -1, -1, 1});
    if (track.property == Property::Position) curve.Multiply({-1, 1, 1, 1});
  }
}

// The tracks that a joint takes from another with `mirror` or `copy`.
std::vector<Track> BorrowTracks(const Value& channels, const Value& allJoints, const Track& joint,
                                const Curve::Timing& timing) {
  const Value* mirror = channels.Find("mirror");
  // `mirror` wins if both are written.
  const Value* from = mirror ? mirror : channels.Find("copy");
  if (!from) return {};
  // The other joint may be written with a question mark, which the borrower need not repeat.
  const Value* original =
      allJoints.Find(from->Text()) ? allJoints.Find(from->Text()) : allJoints.Find(from->Text() + "?");
  // Reads just the keys written for the other joint, with its ease but this joint's phase.
  // Borrowing does not chain: a joint that itself merely copies has no keys to give, and fails
  // below.
  std::vector<Track> tracks = original ? ReadChannels(*original, joint, timing) : std::vector<Track>();
  if (tracks.empty()) from->Fail("the clip has no keys written for " + from->Text());
  for (Track& track : tracks) {
    track.source = *from;
    if (mirror) Mirror(track);
  }
  return tracks;
}

}  // namespace

Vec4 Track::Sample(float time) const {
  time += lead;
  // One subtraction is enough, as the lead is shorter than the clip: with a length of 2 and a lead
  // of 0.5, 1.8 becomes 0.3. A time equal to the length is kept, so a clip without lead can rest
  // on its last moment.
  if (time > length) time -= length;
  Vec4 sum(0);
  for (const Curve& curve : curves) sum += curve.Sample(time);
  return sum;
}

void ClipEvent::Read(const Value& list, float clipLength, std::vector<ClipEvent>& events) {
  for (const Value& event : list.Items()) {
    const std::span<const Value> items = event.AsList();
    if (items.size() != 2 && items.size() != 3) event.Fail("an event is [time, Method] or [time, Method, argument]");
    events.push_back({Curve::ReadTime(items[0], clipLength), items[1], items.size() == 3 ? items[2] : Value()});
  }
  // Stable, so events at the same time keep their order, with those already in the list ahead of
  // the added ones.
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void Clip::Describe(Schema<Clip>& schema) {
  FIELDS(schema, length, loop);
  schema.Member<&Clip::optional_>("optional");
  schema.Member<&Clip::ease_>("ease");
  schema.Member<&Clip::writtenTracks_>("tracks");
  schema.Member<&Clip::writtenEvents_>("events");
}

void Clip::Finish(const Value& source) {
  constexpr float kShortest = 0.01f;  // seconds
  // Written as a negation so that a length that is not a number fails too.
  if (!(length >= kShortest)) source.Fail(fmt::format("a clip lasts at least {} seconds", kShortest));
  const Curve::Timing timing{length, loop, ease_};
  for (const auto& [name, channels] : writtenTracks_.Entries()) {
    Track joint{.joint = JointName(name), .optional = optional_ || name.ends_with('?'), .length = length};
    // The whole part of a phase is dropped: in a clip of 2 seconds, 1.25 gives a lead of 0.5 and
    // -0.25 one of 1.5.
    if (const Value* phase = channels.Find("phase")) joint.lead = glm::fract(ReadAs<float>(*phase)) * length;
    // Its own come second, so that they override what it borrows.
    std::ranges::move(BorrowTracks(channels, writtenTracks_, joint, timing), std::back_inserter(tracks));
    std::ranges::move(ReadChannels(channels, joint, timing), std::back_inserter(tracks));
  }
  ClipEvent::Read(writtenEvents_, length, events);
}

}  // namespace engine
