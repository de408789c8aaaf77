/*
 * Builds stages and throws ContentError for those that lack a needed part or ask for too much. A
 * stage from the game's own templates is only checked for its required parts. One from a bundle
 * first has its documents read through, before anything is built from them, and the built tree is
 * then measured for distances, counts, solid area, a way out and scenery. The order matters: the
 * later checks rely on the single safe zone and the root Map that the earlier ones have made sure
 * of.
 */
#include "combat/stage/StageRules.h"

#include <set>

#include "combat/map/ChestZone.h"
#include "combat/map/EnemySpawnZone.h"
#include "combat/map/Map.h"
#include "enemies/bosses/Boss.h"
#include "engine/content/Project.h"
#include "engine/net/Bundle.h"
#include "engine/render/Particles.h"
#include "engine/render/Scatter.h"

namespace combat {

namespace {

constexpr std::string_view kOwnFolder = "Stages/";
constexpr std::string_view kStageName = "Map ";  // and a number: what the stage loader asks a bundle for
constexpr std::array kUsableFolders{"Stages/", "Prefabs/Stage/", "Prefabs/Props/", "Prefabs/Bosses/",
                                    "Prefabs/MapUnit/"};
constexpr std::array kWritableComponents{"Map",   "Environment", "Ground",         "Scatter",
                                         "Model", "Particles",   "EnemySpawnZone", "SeeThrough"};

// Each is several times what the largest of our own stages needs.
constexpr double kLargestNumber = 1e5;
constexpr double kFarthest = 1000;  // units from the origin
constexpr double kLargestScale = 20;
constexpr double kLongestTitle = 80;  // bytes
constexpr double kMostObjects = 4000;
constexpr double kMostEnemies = 500;
constexpr double kMostChests = 20;
constexpr double kMostSolidParts = 2000;
constexpr double kMostSolidArea = 1e6;  // square units; navigation is built by painting them
constexpr double kMostGroundCorners = 2000;
constexpr double kMostScatterSteps = 1e8;
constexpr double kMostScatteredShapes = 1e6;
constexpr double kMostParticles = 20'000;
constexpr double kMostParticleArea = 50'000;  // square units

constexpr double kWidestSafeZone = 12;
constexpr float kLaneMargin = 1.2f;  // a hunter's width and a little
constexpr float kFloorTolerance = 0.1f;

// Written so that what is not a number fails too.
void Limit(double amount, double most, std::string_view what) {
  // Any comparison with NaN is false, so the plain `amount > most` would let it pass. An amount
  // equal to the limit is allowed.
  if (!(amount <= most))
    throw ContentError(fmt::format("the stage is too much to play: {} {:.0f}, over {:.0f}", what, amount, most));
}

// --- What is written ---

void CheckValues(const Value& value) {
  // The sign does not matter: -200000 fails as 200000 does.
  if (value.IsNumber() && std::abs(value.Number()) > kLargestNumber) value.Fail("the number is too large for a stage");
  if (value.IsList()) std::ranges::for_each(value.Items(), CheckValues);
  if (!value.IsMap()) return;
  // The walk goes into every list and map, so these keys are refused at any depth.
  if (value.Find("shapes") || value.Find("joints")) value.Fail("a stage may only show the game's own models");
  std::ranges::for_each(value.Entries(), CheckValues, &Value::Entry::second);
}

// An unknown name is told apart from a known one that is not allowed, so the error says which it
// was. Only Map has its fields checked one by one.
void CheckComponent(const std::string& name, const Value& fields) {
  if (!ComponentType::Find(name)) fields.Fail("unknown component " + name);
  if (std::ranges::count(kWritableComponents, name) == 0) fields.Fail("a stage may not set up its own " + name);
  if (name != "Map") return;
  for (const auto& [field, value] : fields.Entries()) {
    if (field != "numberOfActiveChest") value.Fail("a stage may not set " + field);
  }
}

// Follows a document through its children, its repeats and the paths it uses, checking each one
// that the bundle holds. It keeps a reference to the document set, which must outlive it.
class WrittenCheck {
 public:
  explicit WrittenCheck(const DocumentSet& documents) : documents_(documents) {}

  void Document(const std::string& path) {
    // A path that the bundle does not hold has no text to check here. The path is marked as seen
    // before its node is walked, so two documents that use each other do not recurse for ever.
    if (!documents_.contains(path) || !seen_.insert(path).second) return;
    CheckValues(documents_.at(path));
    Node(documents_.at(path));
  }

 private:
  void Node(const Value& node) {
    for (const auto& [key, value] : node.Entries()) {
      if (key == "use") {
        for (const Value& path : value.AsList()) Use(path);
      } else if (key == "children") {
        for (const auto& [name, child] : value.Entries()) Node(child);
      } else if (key == "repeat") {
        for (const Value& variation : value.Items()) {
          // A variation written as a list has no keys to walk, and its numbers have already been
          // through CheckValues with the rest of the document.
          if (!variation.IsList()) Node(variation);
        }
      } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
        // A capital first letter marks the key as a component's name.
        CheckComponent(key, value);
      }
    }
  }

  void Use(const Value& path) {
    const auto holds = [&](const char* folder) { return path.Text().starts_with(folder); };
    // The folder is checked before the path is followed, so this holds for the game's documents as
    // well as the bundle's.
    if (std::ranges::none_of(kUsableFolders, holds)) path.Fail("a stage may not use " + path.Text());
    Document(path.Text());
  }

  const DocumentSet& documents_;
  std::set<std::string> seen_;
};

void CheckWritten(const Bundle& bundle, const std::string& name) {
  for (const auto& [path, document] : bundle.Documents()) {
    if (!path.starts_with(kOwnFolder)) document.Fail("a stage may not stand in for the game's own files");
    // Every document must lie in the stage folder, but the walk starts only from the named one;
    // others are read when it uses them. The slash makes the whole name count: "Map 7" does not
    // match "Stages/Old Map 7".
    if (path.ends_with('/' + name)) WrittenCheck(bundle.Documents()).Document(path);
  }
}

// --- What is built ---

template <class T>
std::vector<T*> All(const Object& stage) {
  // Switched-off objects are counted too, so a stage cannot stay under a limit by hiding some of
  // its parts.
  return stage.GetAllBelow<T>(/*includeInactive=*/true);
}

template <class T, class Measure>
double Sum(const Object& stage, Measure measure) {
  double sum = 0;
  // std::invoke lets the measure be a lambda or a pointer to a member function.
  for (const T* each : All<T>(stage)) sum += std::invoke(measure, *each);
  return sum;
}

template <class Needed>
void RequireOne(const Object& stage) {
  const std::string name = ClassName(typeid(Needed));
  if (!stage.GetBelow<Needed>()) throw ContentError(fmt::format("{} has no {}", stage.name, name));
  // The count takes in switched-off objects, so a hidden second one fails as well.
  if (All<Needed>(stage).size() > 1) throw ContentError(fmt::format("{} has more than one {}", stage.name, name));
}

// Returns the number of objects.
int CheckPlaces(const Object& object) {
  Limit(glm::length(object.Position()), kFarthest, "a distance of");
  for (int axis = 0; axis < 3; ++axis) {
    const float scale = object.WorldScale()[axis];
    // Shrinking is measured like growing: a scale of 0.04 counts as 1 / 0.04 = 25 and fails. Zero,
    // a negative scale or NaN becomes infinity, which is over any limit.
    Limit(scale > 0 ? std::max(scale, 1 / scale) : INFINITY, kLargestScale, "growing or shrinking by");
  }
  int count = 1;
  for (const auto& child : object.Children()) count += CheckPlaces(*child);
  return count;
}

void CheckSolids(const Object& stage) {
  // Only the number of parts matters here, so they are asked for at a scale of 1.
  Limit(Sum<Collider>(stage, [](const Collider& solid) { return solid.Parts(Vec3(1)).size(); }), kMostSolidParts,
        "solid parts");
  double area = 0;
  for (const Collider* solid : All<Collider>(stage)) {
    for (const ColliderPart& part : solid->Parts(solid->Owner().WorldScale())) {
      // The area below squares the sizes and would hide the sign.
      if (glm::any(glm::lessThan(part.halfSize, Vec3(0))))
        throw ContentError(solid->Owner().name + " has a size below 0");
      // The three lengths added up are the farthest that a corner can be, however the part is
      // turned. A centre at 900 with a half-diagonal of 150 makes 1050 and fails.
      Limit(glm::length(solid->WorldCenter()) + glm::length(part.offset) + glm::length(part.halfSize), kFarthest,
            "a reach of");
      // This is the square on the part's full diagonal, enough to cover it at any turn: half sizes
      // of 3, 0 and 4 give 4 * 25 = 100, for a diagonal of 10.
      area += 4 * glm::dot(part.halfSize, part.halfSize);
    }
  }
  Limit(area, kMostSolidArea, "a solid area of");
}

// Where a footprint lies on the ground plane, and whether it meets `area` there.
bool Meets(const Footprint& footprint, const Bounds& area) {
  Bounds bounds;
  for (const Vec2& corner : footprint.corners) bounds.Include(Vec3(corner.x, 0, corner.y));
  return bounds.min.x <= area.max.x && area.min.x <= bounds.max.x && bounds.min.z <= area.max.z &&
         area.min.z <= bounds.max.z;
}

// Nothing begins until the hunter has left the safe zone, so nothing may keep him in it: no wall across the way
// forward, and no chest to stand in, whose popup would stop the clock that the stage's opening runs on.
void CheckWayOut(const Object& stage) {
  // Not null, because RequireOne has run on this stage.
  const SafeZone& zone = *stage.GetBelow<SafeZone>();
  const GroundBox box = GroundBox::Of(zone.Safezone, zone);
  Limit(std::max(box.maxX - box.minX, box.maxZ - box.minZ), kWidestSafeZone, "a safe zone's width of");
  // Forward is +Z. With the centre at 0 and the front edge at 5, the lane runs from -1.2 to 1.2
  // across and from -1.2 to 6.2 along.
  const Bounds lane{{box.centerPoint.x - kLaneMargin, 0, box.centerPoint.z - kLaneMargin},
                    {box.centerPoint.x + kLaneMargin, 0, box.maxZ + kLaneMargin}};
  const auto blocksLane = [&](const Footprint& footprint) {
    // What rises no more than 0.1 above the box's centre counts as floor; otherwise the ground he
    // stands on would block him.
    return footprint.top > box.centerPoint.y + kFloorTolerance && Meets(footprint, lane);
  };
  const auto isInTheWay = [&](const Collider* solid) {
    // Triggers and disabled colliders stop nobody, so they may lie across the lane.
    return solid->IsEnabled() && !solid->isTrigger && std::ranges::any_of(solid->Footprints(), blocksLane);
  };
  if (zone.Owner().layer != Project::Layer(Value::OfText("Zone")) ||
      std::ranges::any_of(All<Collider>(stage), isInTheWay)) {
    throw ContentError(stage.name + " has no clear way forward out of its safe zone");
  }

  const Bounds safe{{box.minX, 0, box.minZ}, {box.maxX, 0, box.maxZ}};
  const auto isInSafeZone = [&](const Footprint& footprint) { return Meets(footprint, safe); };
  for (const ChestZone* chest : All<ChestZone>(stage)) {
    for (const Collider* trigger : All<Collider>(chest->Owner())) {
      // Only a chest's triggers count here; its solid parts may reach into the zone if they leave
      // the lane free.
      if (trigger->isTrigger && std::ranges::any_of(trigger->Footprints(), isInSafeZone))
        throw ContentError(stage.name + " has a chest in its safe zone");
    }
  }
}

void CheckScenery(const Object& stage) {
  // A stage may do without a ground, but not have two.
  Limit(static_cast<double>(All<Ground>(stage).size()), 1, "grounds");
  Limit(Sum<Ground>(stage, &Ground::Intricacy), kMostGroundCorners, "corners and colours of the ground");
  Limit(Sum<Scatter>(stage, &Scatter::StepsToLayOut), kMostScatterSteps, "steps to scatter props");
  Limit(Sum<Scatter>(stage, &Scatter::MostShapes), kMostScatteredShapes, "scattered shapes");
  Limit(Sum<Particles>(stage, &Particles::MostAlive), kMostParticles, "particles");
  Limit(Sum<Particles>(stage, &Particles::MostArea), kMostParticleArea, "a particle area of");
}

double EnemiesOf(const EnemySpawnZone& zone) {
  double count = 0;
  // A group set to 0 or less counts as one, so it cannot cancel out others: 3, 0 and 5 make 9.
  for (const EnemySpawn& group : zone.Enemies) count += std::max(group.Number, 1);
  return count;
}

}  // namespace

std::unique_ptr<Object> StageRules::Build(const Template& stage) {
  std::unique_ptr<Object> built = stage.Build();
  // The Map must sit on the root itself, since the stage loader takes it from there after placing
  // the stage.
  if (!built->Get<Map>() || !built->IsActiveSelf()) throw ContentError(stage.Name() + " is not a stage");
  RequireOne<Map>(*built);
  RequireOne<SafeZone>(*built);
  RequireOne<BossZone>(*built);
  RequireOne<Boss>(*built);
  return built;
}

std::unique_ptr<Object> StageRules::Build(const Bundle& bundle, const std::string& name) {
  CheckWritten(bundle, name);
  std::unique_ptr<Object> built = Build(*bundle.LoadTemplate(name));
  Limit(CheckPlaces(*built), kMostObjects, "objects");
  Limit(Sum<EnemySpawnZone>(*built, EnemiesOf), kMostEnemies, "enemies");
  Limit(static_cast<double>(All<ChestZone>(*built).size()), kMostChests, "chests");
  Limit(static_cast<double>(built->Get<Map>()->title.size()), kLongestTitle, "a title's length of");
  CheckSolids(*built);
  CheckWayOut(*built);
  CheckScenery(*built);
  return built;
}

void StageRules::CheckDocument(const Bundle& bundle, const std::string& path) {
  // The name is what follows the last slash, so "Stages/Map 12" gives "Map 12". A document with
  // another kind of name is passed over, and the built copy is dropped at once.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (path.starts_with(kOwnFolder) && name.starts_with(kStageName)) Build(bundle, name);
}

}  // namespace combat
