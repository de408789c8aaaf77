/*
 * Plays the game with random input and checks after each act that the player can still get on.
 * Play and PlayUntilFree both loop over one act followed by Watch, which reads the log, notes what
 * was reached and ends in WatchForTraps. The counts of time played, held and frozen grow only
 * there, so an act's time is added once the act is over. Interrupt may restart the game in the
 * middle of a run, and whatever belongs to the old game has to be dropped then.
 */
#include "Monkey.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
#include "home/player/Zone.h"

namespace faults {

namespace {

using Kind = PlatformEvent::Kind;

constexpr float kRealWalk = 1.5f;  // units; less may be rattling in a cage
constexpr double kLongestHoldSeconds = 150;
constexpr double kLongestFreezeSeconds = 10;

constexpr double kDay = 86'400;
constexpr std::array kClockJumps{0.0,       1.0,         40.0, 400.0, 4 * 3600.0, kDay,
                                 31 * kDay, 4000 * kDay, -5.0, -kDay, -900 * kDay};

// A button can be visible and still have no point to tap. Such a button counts neither as
// something to tap nor as a way out of a trap.
std::vector<Button*> ReachableButtons() {
  std::vector<Button*> buttons = Use<Ui>().VisibleButtons();
  std::erase_if(buttons, [](const Button* button) { return !Use<Ui>().FindReach(button->Owner()); });
  return buttons;
}

bool CanSteer() {
  const Joystick* stick = Use<Ui>().RunningJoystick();
  return stick && Use<Ui>().FindReach(stick->Owner()) && Player::instance && Player::instance->canMove &&
         Player::instance->IsRunning() && Time::Scale() > 0;
}

// "Canvas/Upgrade" for any button of that panel.
std::string PanelOf(const Object& widget) {
  // For "Canvas/Upgrade/Buy" the second slash is at 14, which leaves "Canvas/Upgrade". A path with
  // fewer slashes comes back whole, as `find` then gives npos.
  const std::string path = widget.Path();
  return path.substr(0, path.find('/', path.find('/') + 1));
}

}  // namespace

// Counts on from the time played so far. An act is not cut short, so the last one may overrun the
// end.
void Monkey::Play(double seconds) {
  for (const double end = played_ + seconds; played_ < end; Watch()) Act();
}

// Has no time limit of its own: it ends when WatchForTraps sees the player far enough from the
// anchor, or throws.
void Monkey::PlayUntilFree() {
  for (hasWalked_ = false; !hasWalked_; Watch()) {
    Controls().Device().Post({Kind::PointerUp});  // a finger left on the stick would hold it where it is
    CanSteer() ? PushStick() : Act();
  }
}

void Monkey::Act() {
  // One roll serves the whole chain, so the bounds add up: 0 to 3 interrupts, 4 to 6 stutters, 7
  // to 11 drags. With the stick free at home, 18 to 34 taps a button, 35 to 64 pushes the stick
  // and the rest walks to a trigger.
  const int roll = trial_.Below(100);
  if (roll < 4) return Interrupt();
  if (roll < 7) return Stutter();
  if (roll < 12) return Drag();
  if (roll < 18) return Controls().Touch({trial_.dice.Range(0.0f, 1.0f), trial_.dice.Range(0.0f, 1.0f)});
  if (!CanSteer()) return roll < 85 ? TapButton() : PushStick();
  const bool atHome = Scenes::ActiveIndex() == Sandbox::kHome;
  if (roll < (atHome ? 35 : 21)) return TapButton();
  if (roll < 65) return PushStick();
  atHome ? GoSomewhere() : LetThePilotFight();
}

void Monkey::PushStick() {
  const Vec3 way = AroundY(trial_.dice.Range(0.0f, 360.0f)) * kForward;
  Controls().Stick(trial_.OneIn(5) ? Vec2(0) : Vec2(way.x, way.z));
  Controls().Play(trial_.dice.Range(0.05f, 1.2f));
}

// Often in quick succession, which is how a panel is caught half open.
void Monkey::TapButton() {
  if (const std::vector<Button*> buttons = ReachableButtons(); !buttons.empty()) {
    const Object& button = trial_.Pick(buttons)->Owner();
    NoteOnce("tapped in " + PanelOf(button));
    Controls().Tap(button);
  }
  if (Use<Ui>().Focused()) Controls().Type("<b>\xff{}%s \xe2\x88\x9e");
  Controls().Step(trial_.OneIn(3) ? 0 : trial_.Below(40));
}

// The finger may stay down through whatever comes next.
void Monkey::Drag() {
  const Vec2 screen = Controls().Device().ScreenSize();
  for (const Kind kind : {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}) {
    if (kind == Kind::PointerUp && trial_.OneIn(4)) return;
    Controls().Device().Post({kind, screen * Vec2(trial_.dice.Range(0.0f, 1.0f), trial_.dice.Range(0.0f, 1.0f))});
    Controls().Step(1 + trial_.Below(15));
  }
}

void Monkey::GoSomewhere() {
  std::vector<Component*> places = World::Current().Root().GetAllBelow<Component>();
  std::erase_if(places, [](Component* place) { return !dynamic_cast<ITrigger*>(place); });
  if (places.empty()) return PushStick();
  const Component& place = *trial_.Pick(places);
  // Copied before the walk, whose frames may change the scene and destroy `place`.
  const std::string kind = place.Type().name;
  try {
    Controls().Walk(place.Owner());
  } catch (const std::runtime_error&) {
    return;  // fenced off, or a popup came between
  }
  NoteOnce("walked to " + kind);
  Controls().Play(trial_.dice.Range(0.0f, 2.5f));
}

void Monkey::LetThePilotFight() {
  // Kept from one fight to the next until a scene change or a restart drops it.
  if (!pilot_) pilot_.emplace(Controls());
  const double end = Time::RealNow() + trial_.dice.Range(1.0f, 9.0f);
  while (Time::RealNow() < end && Scenes::ActiveIndex() == Sandbox::kCombat && CanSteer()) pilot_->Act();
}

void Monkey::Interrupt() {
  if (trial_.OneIn(12)) {
    game_.options.clock = fmt::format("2030-01-{:02} 23:59:30", 1 + trial_.Below(28));
    pilot_.reset();
    game_.Launch();
    // The next difference in WatchForTraps then counts from the new game's start. The old game's
    // reading could make it negative.
    watchedAt_ = 0;
    return NoteOnce("restarted");
  }
  Controls().Device().SetNetworkReachable(!trial_.OneIn(10));
  Controls().Away(trial_.Pick(kClockJumps));
  Controls().Play(trial_.dice.Range(0.0f, 0.5f));
  Controls().Device().SetNetworkReachable(true);
}

void Monkey::Stutter() {
  // Runs one to ten frames of uneven length, since `i` counts down through zero.
  for (int i = trial_.Below(10); i >= 0; --i) Engine::Current().RunFrame(trial_.dice.Range(0.0f, 0.2f));
}

void Monkey::Watch() {
  game_.CheckLog(forbidden_);
  for (const LogCatcher::Event& event : game_.journal.TakeEvents()) {
    const auto isTelling = [&](const char* start) { return event.name.starts_with(start); };
    if (std::ranges::any_of(std::array{"StartStage", "Win_", "Failed_", "Unlock_Base", "Sell_", "Ads_Reward"},
                            isTelling))
      NoteOnce("event " + event.name);
  }
  NoteOnce(fmt::format("scene {}", Scenes::ActiveIndex()));
  WatchForTraps();
}

void Monkey::WatchForTraps() {
  const double passed = Time::RealNow() - std::exchange(watchedAt_, Time::RealNow());
  played_ += passed;
  heldFor_ += passed;
  // A single look with time running or a button in reach sets this back to zero, so only an
  // unbroken freeze adds up.
  frozenFor_ = Time::Scale() == 0 && ReachableButtons().empty() ? frozenFor_ + passed : 0;
  Require(frozenFor_ < kLongestFreezeSeconds, "time stands still, and there is nothing to tap");

  // A restart leads through the loader, and is no way out.
  const int scene = Scenes::ActiveIndex();
  if (const int before = std::exchange(scene_, scene); before != scene) {
    // Places in two scenes cannot be compared, so the anchor goes with every change, even one that
    // leaves `heldFor_` running.
    anchor_.reset();
    pilot_.reset();
    if (before > 0 && scene > 0) heldFor_ = 0;
  }
  if (CanSteer()) {
    const Vec3 place = Player::instance->Position();
    if (!anchor_) anchor_ = place;
    // The anchor stays until this distance is reached, so slow progress adds up: 1.0 and then 0.6
    // units the same way make 1.6 and count. Swinging one unit to and fro does not.
    if (glm::distance(place, *anchor_) >= kRealWalk) {
      anchor_ = place;
      heldFor_ = 0;
      hasWalked_ = true;
    }
  }
  if (heldFor_ < kLongestHoldSeconds) return;
  // Noted before the Require below, which throws.
  if (const Player* player = Player::instance) {
    trial_.Note(fmt::format("stands at {:.2f}, {:.2f}, {:.2f}", player->Position().x, player->Position().y,
                            player->Position().z));
  }
  for (const Button* button : ReachableButtons()) trial_.Note("could tap " + button->Owner().Path());
  Require(false, fmt::format("trapped in scene {}, {} the stick", scene, CanSteer() ? "with" : "without"));
}

void Monkey::NoteOnce(const std::string& what) {
  if (noted_.insert(what).second) trial_.Reached(what);
}

}  // namespace faults
