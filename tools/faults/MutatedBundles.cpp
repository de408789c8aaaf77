// Damaged and hostile stages. Each is read and built as the game does it, and some are entered, drawn and left again.

#include "Mutator.h"
#include "Runs.h"
#include "Sandbox.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/stage/StageRules.h"
#include "engine/base/Files.h"
#include "engine/net/Bundle.h"
#include "engine/net/Zip.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
#include "playtest/SavedGames.h"

namespace faults {

using namespace playtest;

namespace {

using Json = Mutator::Json;

// Refused stages are entered ten times more rarely than accepted ones.
constexpr int kAcceptedPerEntered = 6;
constexpr int kRefusedPerEntered = 60;
constexpr int kEnteredPerDrawn = 3;
constexpr double kPlausibleNumber = 1e5;
constexpr int kStops = 3;  // along the stage
constexpr float kWayHomeSeconds = 40;
constexpr IVec2 kSmallScreen{135, 240};

// Things that a stage may hold, to be added with numbers that no designer would choose.
constexpr const char* kGrafts = R"(
- Scatter: {models: {Models/Props/Grass: 1}, inside: [[-20, 0], [20, 0], [0, 60]], spacing: 1, margin: 0, scale: 1, ground: /}
- Scatter: {models: {Models/Home/Forge: 1}, outside: [[-20, 0], [20, 0], [0, 60]], spacing: 3, depth: 9, seed: 1}
- Scatter: {models: {Models/Props/Rock: 1}, along: [[0, 0], [0, 60], [0, 0]], spacing: 0.5, avoid: [{at: [0, 0], radius: 1}]}
- Ground: {colors: ["#ff0000", "#00ff00"], blotchSize: 5, size: [0, 0], paths: [{width: 2, points: [[0, 0], [9, 9]], soft: 1}]}
- Particles: {burst: 9, rate: 50, life: [1, 2], size: [1, 1], speed: [1, 2], drag: 1, prewarm: true, leaveBehind: true, delay: 0}
- NavSurface: {agentType: Enemy, layers: [Ground, Env]}
- {layer: Ground, BoxCollider: {size: [500, 1, 500], center: [0, -0.5, 0]}}
- {layer: Env, tag: Env, WallCollider: {points: [[-9, 0], [-9, 40], [9, 40]], closed: true, height: 4, thickness: 1}}
- {layer: Env, SphereCollider: {radius: 1}, Body: {kinematic: false, gravity: true, mass: 1}}
- {Model: Models/Props/Rock, Light: {range: 5, intensity: 1}, Glow: {radius: 1, pulse: 0.1}, Spinner: [0, 90, 0]}
- Model: {model: {shapes: [box 1 1 1]}}
- ClipPlayer: {clip: {length: 1, loop: true, tracks: {.: {y: [0, 1]}}}}
- {use: Prefabs/Stage/SpawnZone, EnemySpawnZone: [{ID: 1, Number: 20, PercentSize: 100, PercentSpeed: 100, PercentAnimation_Speed: 100,
   BonusDropMaterial: 1, CurrencyBonusRate: 50, ListBonusCurrency: [{type: rune, number: 2}]}]}
- {use: Prefabs/Stage/Chest, with: {essences: 5, runes: 5}}
- {use: Prefabs/Stage/Door}
- {use: Prefabs/Stage/FireTrap, with: {damage: 5}}
- {use: Prefabs/Stage/Arena}
- {use: Prefabs/Bosses/BatBoss}
- {use: Prefabs/Enemies/Enemy1}
- {UIManager: {}, Camera: {}, Canvas: {}, Image: {takesTouches: true}}
)";

// And changes to what the game's own pieces bring with them.
constexpr std::array kPieces{"Floor", "Outline",        "Navigation", "Navigation/Enemy", "SafeZone", "Moth",
                             "Arena", "Arena/Entrance", "Arena/Line", "Arena/NoBoss",     "Boss",     "Chest",
                             "Spawn", "Health"};
constexpr const char* kTamperings = R"(
[{active: false}, {active: true}, {layer: Env}, {layer: Player}, {layer: Enemy}, {tag: Env}, {scale: [0.1, 9, 1]}, {position: [0, 0, 0]},
 {position: [500, -500, 0]}, {rotation: [90, 0, 90]}, {Model: null}, {Model: Models/Props/Rock}, {use: Prefabs/Stage/Door}]
)";

// Goes down through lists and maps, so that a whole document becomes a tree the mutator can
// change. Lists and maps start as an explicit array or object, since an empty one would otherwise
// come out as null.
Json ToJson(const Value& value) {
  Json json;
  switch (value.GetKind()) {
    case Value::Kind::Null: return json;
    case Value::Kind::Bool: return value.Bool();
    case Value::Kind::Number: return value.Number();
    case Value::Kind::Text: return value.Text();
    case Value::Kind::List:
      json = Json::array();
      for (const Value& item : value.Items()) json.push_back(ToJson(item));
      return json;
    case Value::Kind::Map:
      json = Json::object();
      for (const auto& [key, item] : value.Entries()) json[key] = ToJson(item);
  }
  return json;
}

// One game serves all of a worker's cases, since starting it takes longer than most of them.
class BundleCases {
 public:
  BundleCases() {
    const Bundle shipped = Bundle::Open(ProgramFolder() / "content/tolv/a/map");
    for (const auto& [path, document] : shipped.Documents()) documents_[path] = ToJson(document);
    // The save and the screen size are set before Launch, so that the game starts with them.
    SavedGames::Store(game_.DataFolder(), SavedGames::Veteran(7));
    game_.options.size = kSmallScreen;
    game_.Launch();
    game_.AwaitScene(Sandbox::kHome);
  }

  // The damaged bundle is first built directly, which is quick, and only some go on into the
  // running game. That game is shared by all cases, so a visit has to end at home again. The log
  // and the surroundings are checked in every case, visited or not.
  void Play(Trial& trial) {
    const int stage = 2 + trial.Below(6);
    const std::string bytes = MutatedBundle(trial, stage);
    const bool accepted = IsAccepted(bytes, stage);
    trial.Reached(accepted ? "accepted" : "refused");
    // Case 0 is always entered, so even a run of a single case covers a visit.
    if (trial.number == 0 || trial.OneIn(accepted ? kAcceptedPerEntered : kRefusedPerEntered)) {
      game_.WriteData("bundles/map", bytes);
      Visit(trial, stage);
    }
    game_.CheckLog(LogLevel::Exception);
    game_.CheckSurroundings();
  }

 private:
  std::string MutatedBundle(Trial& trial, int stage) const {
    Mutator mutator(trial, game_.Outside("escaped"));
    const std::string path = fmt::format("Stages/Map {}", stage);
    std::map<std::string, Json> used;
    // Follows `use` from the stage to the documents it builds on, and stops at the first name the
    // bundle does not hold. A document without `use` would make `at` throw, so each chain must
    // lead out of the bundle. Only this chain is packed.
    for (std::string next = path; documents_.contains(next); next = used[next].at("use"))
      used[next] = documents_.at(next);
    trial.Note(path);

    // Of twenty ways, 0 damages the packed zip, 1 the stage's text and 2 adds an extra file. 3 to
    // 9 damage a document's values, 10 to 12 tamper with a piece and 13 to 19 graft something on.
    const int way = trial.Below(20);
    if (way >= 13) {
      Graft(trial, mutator, used[path]);
    } else if (way >= 10) {
      Tamper(trial, used[path]);
    } else if (way >= 3) {
      // Any document of the chain may be hit, not just the stage itself.
      Damage(trial, mutator, std::next(used.begin(), trial.Below(used.size()))->second);
    }
    zip::Files files;
    for (const auto& [name, document] : used) files[name + ".yaml"] = Mutator::Write(document);
    // Done on the written text, since a tree of values cannot hold broken syntax.
    if (way == 1) files[path + ".yaml"] = mutator.Bytes(files[path + ".yaml"]);
    if (way == 2) {
      std::string name = mutator.OddText().substr(0, 200);
      std::erase_if(name, [](unsigned char c) { return c == 0 || c > 127; });  // what a zip cannot be made with
      // Between one and 16,777,216 opening brackets, each a list inside the one before.
      files[name + ".yaml"] = std::string(1 << trial.Below(25), '[');
    }
    return way == 0 ? mutator.Bytes(zip::Pack(files)) : zip::Pack(files);
  }

  // Half the time only by numbers that get past the first check.
  static void Damage(Trial& trial, Mutator& mutator, Json& document) {
    trial.OneIn(2) ? mutator.Numbers(document, kPlausibleNumber) : mutator.Values(document);
  }

  void Tamper(Trial& trial, Json& stage) const {
    const char* piece = trial.Pick(kPieces);
    const Json& change = trial.Pick(tamperings_);
    trial.Note(fmt::format("{}: {}", piece, change.dump()));
    // `update` replaces only the keys that the change names and leaves the piece's others. A name
    // such as "Arena/Line" is a single key here, and a piece the stage does not mention yet gets
    // an entry of its own.
    stage["children"][piece].update(change);
  }

  void Graft(Trial& trial, Mutator& mutator, Json& stage) const {
    Json graft = trial.Pick(grafts_);
    graft["position"] = {0, 0, trial.Below(30)};
    graft["scale"] = 1;
    trial.Note("added " + graft.dump());
    // One graft in five goes in with its own numbers.
    if (!trial.OneIn(5)) Damage(trial, mutator, graft);
    // Up to two levels, each of 1 to 1024 copies, so the most asked for is 1024 times 1024, or
    // 1,048,576. Damage may have turned the graft into something other than an object, and setting
    // a key on that would throw.
    for (int levels = trial.Below(3); levels > 0 && graft.is_object(); --levels) {
      const int copies = 1 << trial.Below(11);
      trial.Note(fmt::format("{} times", copies));
      // The parentheses matter: they make an array of that many empty objects, where braces would
      // make a list of the two arguments.
      graft["repeat"] = Json(copies, Json::object());
      graft = {{"children", {{"Copy", graft}}}};
    }
    stage["children"]["Graft"] = graft;
  }

  // A ContentError is the proper way to refuse a stage. Any other exception passes through and
  // fails the case.
  static bool IsAccepted(const std::string& bytes, int stage) {
    try {
      StageRules::Build(Bundle::FromBytes(bytes, "map"), fmt::format("Map {}", stage));
      return true;
    } catch (const ContentError&) {
      return false;
    }
  }

  // A damaged stage may send the player home at any moment, so each step asks IsHome first and
  // touches the stage only after that.
  void Visit(Trial& trial, int stage) {
    Driver& driver = *game_.driver;
    driver.Stage(stage);
    game_.AwaitScene(Sandbox::kCombat);
    const auto isSettled = [] { return IsHome() || (Stage().currentMap && Stage().joystickObject->IsActive()); };
    Require(driver.PlayUntil(isSettled, kWayHomeSeconds), "the stage never began");
    trial.Reached(IsHome() ? "entered, and sent home" : "entered and played");
    // The dice are rolled before IsHome is asked, so the roll is used up wherever the player is.
    const bool drawn = trial.OneIn(kEnteredPerDrawn) && !IsHome();
    if (drawn) trial.Reached("drawn");

    driver.Stick({0, 1});
    const auto hasSetOut = [] { return IsHome() || Stage().State != CombatSceneState::Safezone; };
    Require(driver.PlayUntil(hasSetOut, kWayHomeSeconds), "the hunter cannot leave the safe zone");
    for (int stop = 0; stop < kStops && !IsHome(); ++stop) {
      if (drawn) driver.Draw();
      // Sets the player down anywhere along the stage, so that its later parts come into play
      // without a fight through the earlier ones.
      Player::instance->Owner().SetPosition({0, 0, trial.dice.Range(0.0f, 230.0f)});
      driver.Play(0.5f);
    }
    driver.Stick(Vec2(0));
    GoHome();
  }

  // By the buttons that a player has for it.
  void GoHome() {
    Driver& driver = *game_.driver;
    // All paths are tried again after every 0.2 seconds of play, since a tap may open a panel
    // whose button can be reached only in a later round.
    for (const double end = Time::RealNow() + kWayHomeSeconds; !IsHome(); driver.Play(0.2f)) {
      Require(Time::RealNow() < end, "there is no way home");
      for (const char* path : {"//ReturnBase", "Canvas/RewardChest//Claim", "Canvas/Hud/Settings"}) {
        // Asked for each path, as the tap before may already have led home.
        if (!IsHome() && Use<Ui>().FindReach(Driver::At(path))) driver.Tap(path);
      }
    }
  }

  static bool IsHome() { return Scenes::ActiveIndex() == Sandbox::kHome; }

  Sandbox game_;
  // The undamaged originals by path. MutatedBundle changes copies, so the damage of one case does
  // not reach the next.
  std::map<std::string, Json> documents_;
  const Json grafts_ = ToJson(Value::Parse(kGrafts, "grafts"));
  const Json tamperings_ = ToJson(Value::Parse(kTamperings, "tamperings"));
};

}  // namespace

Case OpenMutatedBundles() {
  // The pointer starts empty, so the game is launched by the first trial and not on opening.
  // Copies of the callable made after that share the one game.
  return [cases = std::shared_ptr<BundleCases>()](Trial& trial) mutable {
    if (!cases) cases = std::make_shared<BundleCases>();
    cases->Play(trial);
  };
}

}  // namespace faults
