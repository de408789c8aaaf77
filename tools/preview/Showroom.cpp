/*
 * Builds objects from short texts, stands them in rows, aims a camera at them and joins the
 * captured frames into one strip. The constructor's steps depend on their order: SetOut fills
 * `subjects_` and `bounds_`, PlaceCamera works out `target_` and the distance from those bounds,
 * and Dress puts the lamp by that target. The floor comes after the bounds are taken, so it has no
 * say in the framing. Shoot alternates between running the engine and capturing, so a second call
 * goes on from where the first left the scene.
 */
#include "Showroom.h"

#include <chrono>

#include "core/Prelude.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/render/Environment.h"
#include "engine/render/Ground.h"
#include "engine/render/Model.h"
#include "engine/render/ModelMesh.h"
#include "engine/scene/World.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kGameDistance = 26;
constexpr float kGameFieldOfView = 45;
constexpr float kCloseFieldOfView = 22;
constexpr float kGap = 0.15f;  // between subjects, as a share of the widest
constexpr float kRowRoom = 1.3f;
constexpr float kFrameRoom = 1.03f;
constexpr Bounds kEffectBounds{{-2, 0, -2}, {2, 2, 2}};  // for what has no model

struct Angles {
  float pitch;
  float turn;  // of the subjects
};

Angles AnglesOf(const std::string& view) {
  if (view == "game") return {50, 0};
  if (view == "top") return {89.9f, 0};
  if (view == "front") return {8, 180};
  if (view == "side") return {8, 90};
  return {28, 150};
}

// Without the game's own components a template needs no managers, and does not walk off or switch itself off.
void KeepOnlyLooks(ObjectPlan& plan) {
  // Spinner and Bobber are matched by name, so renaming either type would quietly drop it from the
  // pictures.
  std::erase_if(plan.components, [](const ComponentPlan& component) {
    const std::string& name = component.type->name;
    return !component.type->IsA(ComponentType::Of(typeid(Visual))) && name != "Spinner" && name != "Bobber";
  });
  for (ObjectPlan& child : plan.children) KeepOnlyLooks(child);
}

// In world space, so a result is out of date once the object moves or turns.
Bounds BoundsOf(const Object& object) {
  Bounds bounds;
  for (const Model* model : object.GetAllBelow<Model>()) bounds.Include(model->WorldBounds());
  return bounds.IsEmpty() ? kEffectBounds.Transformed(object.WorldMatrix()) : bounds;
}

int TrianglesOf(const Object& object) {
  int triangles = 0;
  for (const Model* model : object.GetAllBelow<Model>()) {
    if (model->GetModel()) triangles += model->GetModel()->Baked().triangles.Count();
  }
  return triangles;
}

// Centres the row on X, in front of `back`. Returns its front edge.
float SetOutRow(std::span<const Ref<Object>> row, float back) {
  // Taken axis by axis, so it may mix the width of one subject with the depth of another.
  Vec3 largest(0);
  float width = 0;
  for (const Object* subject : row) {
    largest = glm::max(largest, BoundsOf(*subject).Size());
    width += BoundsOf(*subject).Size().x;
  }
  const float gap = largest.x * kGap;
  // A row stands clear of the one behind it by its own height, so as not to hide it.
  const float front = back - largest.z - (back < 0 ? largest.y * kRowRoom + gap : 0);
  // Widths 2 and 1 give a gap of 0.3 and a start at -1.65: the first subject ends at 0.35, the
  // second runs from 0.65 to 1.65.
  float left = -(width + gap * static_cast<float>(row.size() - 1)) / 2;
  for (Object* subject : row) {
    // A box from y -0.5 to 0.5 is lifted by 0.5; one from -0.1 to 0.9 stays, as a tenth is less
    // than a quarter of its height.
    const Bounds bounds = BoundsOf(*subject);
    // What is held in a hand has its origin in the middle, and would lie half buried.
    const float lift = -bounds.min.y > bounds.Size().y / 4 ? -bounds.min.y : 0;
    subject->SetPosition(subject->Position() +
                         Vec3(left - bounds.min.x, lift, front + largest.z / 2 - bounds.Center().z));
    left += bounds.Size().x + gap;
  }
  return front;
}

// Needs at least one frame, and all of the same size. Pixels lie row by row, four values each, so
// the strip takes row 0 of every frame, then row 1, and so on.
Picture SideBySide(const std::vector<Picture>& frames) {
  const IVec2 size = frames.front().size;
  const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * 4;
  Picture strip{{size.x * static_cast<int>(frames.size()), size.y}};
  for (int y = 0; y < size.y; ++y) {
    for (const Picture& frame : frames) {
      strip.pixels.insert(strip.pixels.end(), frame.pixels.begin() + y * stride,
                          frame.pixels.begin() + (y + 1) * stride);
    }
  }
  return strip;
}

}  // namespace

Showroom::Showroom(VirtualPlatform& platform, ShowroomOptions options)
    : platform_(platform), options_(std::move(options)) {
  // First, so that a subject's own environment wins.
  Make("{Environment: " + options_.environment + "}");
  SetOut();
  PlaceCamera();
  // A portrait skips this whole step, so `lamp` and `bare` change nothing there.
  if (!options_.portrait) Dress();
}

Object& Showroom::Make(const std::string& subject) const {
  const std::string text = subject.starts_with('{')         ? subject
                           : subject.starts_with("Models/") ? "Model: " + subject
                                                            : "use: " + subject;
  ObjectPlan plan = ObjectPlan::Compile("Subject", Value::Parse(text, "command line"), nullptr);
  // The environment, floor and lamp are made here too, so their components pass through the same
  // filter.
  if (!options_.live) KeepOnlyLooks(plan);
  plan.active = true;
  return Template(std::move(plan)).Copy();
}

void Showroom::SetOut() {
  for (const std::string& name : options_.subjects) {
    Object& subject = *subjects_.emplace_back(&Make(name));
    // Measured before the turn, so the printed size does not depend on the view.
    const Vec3 size = BoundsOf(subject).Size();
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, TrianglesOf(subject), size.x, size.y, size.z);
    const float usualTurn = subject.GetBelow<Ground>() ? 0 : AnglesOf(options_.view).turn;
    // Multiplied from the left, the turn is about the world's upright axis and comes on top of the
    // template's own rotation.
    subject.SetRotation(AroundY(options_.turn.value_or(usualTurn)) * subject.Rotation());
  }
  const std::size_t count = subjects_.size();
  // A lone subject with ground stays where it was made, so `focus` can use its own coordinates.
  if (count > 1 || !subjects_[0]->GetBelow<Ground>()) {
    // Up to four subjects share one row; five give the root of 10, cut to 3 columns, so rows of 3
    // and 2.
    const std::size_t usualColumns = count <= 4 ? count : static_cast<std::size_t>(std::sqrt(count * 2));
    const std::size_t columns = options_.columns > 0 ? options_.columns : usualColumns;
    float back = 0;
    for (std::size_t first = 0; first < count; first += columns) {
      back = SetOutRow(std::span(subjects_).subspan(first, std::min(columns, count - first)), back);
    }
    // `back` is now the front edge of the last row. Rows that reach from -6 to 0 end up from -3 to
    // 3.
    for (Object* subject : subjects_) subject->SetPosition(subject->Position() - kForward * (back / 2));
  }
  for (const Object* subject : subjects_) bounds_.push_back(BoundsOf(*subject));
}

void Showroom::PlaceCamera() {
  const bool asInGame = options_.view == "game";
  Object& object = World::Current().Create("Camera");
  camera_ = &object.Add<Camera>();
  camera_->fieldOfView = asInGame ? kGameFieldOfView : kCloseFieldOfView;
  if (options_.portrait) camera_->pictureSize = platform_.ScreenSize();

  Bounds all;
  for (const Bounds& bounds : bounds_) all.Include(bounds);
  target_ = !options_.focus.empty() ? Vec3(options_.focus[0], 0, options_.focus[1]) : asInGame ? Vec3(0) : all.Center();
  const Quat rotation = FromAngles({options_.pitch.value_or(AnglesOf(options_.view).pitch), 0, 0});
  const float distance = options_.distance.value_or(asInGame ? kGameDistance : FittingDistance(target_, rotation));
  camera_->nearPlane = distance / 20;
  camera_->farPlane = distance + 100;
  // Must come before the position, which reads Forward().
  object.SetRotation(rotation);
  object.SetPosition(target_ - object.Forward() * distance);
}

// A corner is in the picture when its sideways reach is no more than its depth, which is the
// distance plus `seen.z`. So each corner asks for reach minus `seen.z`, and the largest wins:
// reach 5 at z -1 needs 5.15 + 1 = 6.15. The field of view must be set by now; the near and far
// planes don't matter here.
float Showroom::FittingDistance(const Vec3& target, const Quat& rotation) const {
  const Vec2 size = platform_.ScreenSize();
  const Mat4 projection = camera_->Projection(size.x / size.y);
  float distance = 0;
  for (const Bounds& bounds : bounds_) {
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of `corner` choose min or max for each axis: 5 takes the largest x, the smallest
      // y and the largest z.
      const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
      const Vec3 seen = glm::conjugate(rotation) * (point - target);
      const float reach = std::max(std::abs(seen.x) * projection[0][0], std::abs(seen.y) * projection[1][1]);
      distance = std::max(distance, reach * kFrameRoom - seen.z);
    }
  }
  return distance;
}

void Showroom::Dress() {
  if (!options_.bare && !FindInScene<Ground>()) Make("{use: Prefabs/Preview/Floor}");
  if (options_.lamp) Make("{use: Prefabs/Preview/Lamp}").SetPosition(Flat(target_));
  // Fog is measured for the game's camera, and would swallow a map or a long row.
  if (options_.view != "game") {
    for (Environment* environment : World::Current().Root().GetAllBelow<Environment>()) {
      if (!environment->atmosphere) continue;
      // The atmosphere is shared and const, so a changed copy takes its place and other holders
      // keep their fog.
      Atmosphere clear = *environment->atmosphere;
      clear.fog.a = 0;
      environment->atmosphere = std::make_shared<const Atmosphere>(clear);
    }
  }
}

void Showroom::Play(float seconds) {
  // Rounds to whole steps, so less than half a step plays nothing.
  for (long frames = std::lround(seconds / Time::kFixedStep); frames > 0; --frames) {
    platform_.PassTime(Time::kFixedStep);
    Engine::Current().RunFrame(Time::kFixedStep);
  }
}

Picture Showroom::Shoot() {
  auto& renderer = Use<Renderer>();
  std::vector<Picture> frames;
  for (int i = 0; i < options_.frames; ++i) {
    // Five frames over one second are 0.25 apart. With a single frame the division by zero is not
    // reached.
    Play(i == 0 ? options_.start : options_.seconds / static_cast<float>(options_.frames - 1));
    frames.push_back(options_.portrait ? renderer.Capture(*camera_) : renderer.Capture());
  }
  return SideBySide(frames);
}

// No time passes between these pictures, so the same moment is drawn again and again. `pictures`
// must be above zero.
double Showroom::MillisecondsToDraw(int pictures) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < pictures; ++i) Use<Renderer>().DrawAndWait();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / pictures;
}

}  // namespace preview
