/*
 * Plays the home world one decision at a time. Act tries its steps in order of urgency, and the
 * first that has something to do also plays the game on; if none has, Act lets go of the stick and
 * waits a few frames. While the stick is within reach he walks on errands, and otherwise he deals
 * with the panel in front of him. The shopping list ties the two together: GoShopping plans it and
 * walks to the shops, and UseShop works it off once a shop is open. The places visited and the
 * list last as long as this pilot.
 */
#include "playtest/pilot/HomePilot.h"

#include "core/MainData.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "home/player/Player.h"
#include "home/plots/UnlockBase.h"
#include "home/plots/ZoneManager.h"
#include "home/portals/Gate.h"
#include "home/portals/GateManager.h"
#include "home/portals/UnlockGate.h"
#include "home/sell/Sell.h"
#include "home/stats/Upgrade.h"
#include "home/stats/UpgradeStatList.h"
#include "home/tutorial/Tutorials.h"
#include "home/wallet/CurrencyManager.h"
#include "home/weapons/UpgradeWeapon.h"
#include "home/weapons/UpgradeWeaponList.h"
#include "home/world/TravelZone.h"

namespace playtest {

namespace {

constexpr int kSteeringFrames = 3;
constexpr float kSecondsBetweenTaps = 0.5f;
constexpr float kSecondsAtAPlace = 1.2f;  // he stays to see what happens

// The buttons with which he gets on, in the order in which he prefers them.
constexpr std::array kWaysOn{"Claim", "Continue", "Next", "Later", "Close"};

template <class T>
const Object* PlaceOf() {
  // Null when the scene has none, which Visit takes as nothing to do.
  const T* found = FindInScene<T>();
  return found ? &found->Owner() : nullptr;
}

// The object must carry a Button, since its state is read without a check.
bool CanTap(const Object& button) { return Use<Ui>().FindReach(button) && button.Get<Button>()->IsInteractable(); }

// A panel that covers the stick makes it unreachable, and that is how Act tells that there is a
// popup to answer.
bool IsFree() {
  const Joystick* stick = Use<Ui>().RunningJoystick();
  return Player::instance && Player::instance->IsRunning() && Player::instance->canMove && stick &&
         Use<Ui>().FindReach(stick->Owner());
}

const Gate& FarthestPortal() {
  const std::vector<Ref<Gate>>& gates = GateManager::instance->gates;
  // Searched from the back for a gate that is itself switched on, even if something above it is
  // off. Travel and SetOut tell these cases apart with IsActive. The list must not be empty, since
  // its first gate is the fallback.
  const auto last =
      std::find_if(gates.rbegin(), gates.rend(), [](const Gate* gate) { return gate->Owner().IsActiveSelf(); });
  return last == gates.rend() ? *gates.front() : **last;
}

}  // namespace

void HomePilot::Act() {
  if (TapWhatIsPointedAt()) return;
  // The order is the priority: each step runs only if those before it returned false, so he sets
  // out only when no errand is left.
  const bool busy = IsFree() ? FollowTheArrow() || SellHaul() || OpenPortal() || GoShopping() || Travel() || SetOut()
                             : UseShop() || AnswerPopup();
  if (busy) return;
  driver_.Stick(Vec2(0));
  driver_.Step(kSteeringFrames);
}

bool HomePilot::TapIfReachable(const Object& widget) {
  if (!CanTap(widget)) return false;
  // The game runs on during the wait and may destroy the widget, so it is held by a Ref and tested
  // again before the tap.
  const Ref<const Object> button = &widget;
  driver_.Stick(Vec2(0));
  driver_.Play(kSecondsBetweenTaps / 2);
  if (button && CanTap(*button)) driver_.Tap(*button);
  driver_.Play(kSecondsBetweenTaps / 2);
  // True even if the button went away meanwhile, since time has been played and the decision is
  // used up.
  return true;
}

bool HomePilot::UseShop() {
  if (!list_) return false;
  const auto buy = [this](std::vector<int>& ids, const Button& button) {
    if (!TapIfReachable(button.Owner())) return false;
    // One purchase for each call, taken from the front, so that he buys in the order in which the
    // list was planned.
    ids.erase(ids.begin());
    return true;
  };
  const UpgradeStatList* stats = UpgradeStatList::instance;
  const UpgradeWeaponList* weapons = UpgradeWeaponList::instance;
  return (stats && !list_->stats.empty() && buy(list_->stats, *stats->statTag.at(list_->stats.front())->UpgradeBttn)) ||
         (weapons && !list_->weapons.empty() &&
          buy(list_->weapons, *weapons->weaponTag.at(list_->weapons.front())->UnlockUpgradeBttn));
}

bool HomePilot::AnswerPopup() {
  driver_.Stick(Vec2(0));
  driver_.Play(kSecondsBetweenTaps);  // a panel is still growing when it first covers the stick
  // The wait may have changed everything: the home world can be gone, or the panel closed. Then
  // this decision is over and the next starts afresh.
  if (!GateManager::instance || IsFree() || TapWhatIsPointedAt() || UseShop()) return true;
  std::vector<Button*> buttons = Use<Ui>().VisibleButtons();
  std::erase_if(buttons, [](const Button* button) { return !CanTap(button->Owner()); });
  for (const std::string_view name : kWaysOn) {
    const auto found = std::ranges::find(buttons, name, [](const Button* button) { return button->Owner().name; });
    if (found != buttons.end()) return TapIfReachable((*found)->Owner());
  }
  // With no familiar name he taps only a button that stands alone; between several strange ones he
  // does not choose.
  return buttons.size() == 1 && TapIfReachable(buttons.front()->Owner());
}

bool HomePilot::TapWhatIsPointedAt() {
  const Object* target = Tutorials::instance ? Tutorials::instance->Target().Get() : nullptr;
  return target && target->Get<Button>() && TapIfReachable(*target);
}

// An arrow at a portal can wait until his errands are done.
bool HomePilot::FollowTheArrow() {
  if (Tutorials::instance->canHide) {
    driver_.Stick({0, -1});
    driver_.Step(kSteeringFrames);
    return true;
  }
  const Object* target = Tutorials::instance->Target();
  // Buttons are left to TapWhatIsPointedAt and gates to SetOut. Other targets are remembered, so
  // he keeps going when the arrow vanishes on his way.
  if (target && !target->Get<Button>() && !target->Get<Gate>()) pointedAt_ = target;
  if (!pointedAt_) return false;
  if (Approach(*pointedAt_)) pointedAt_ = nullptr;
  return true;
}

bool HomePilot::Approach(const Object& place) {
  if (heading_ != &place) {
    heading_ = &place;
    // A new goal needs a new finder, as the finder treats portals other than its target as walls
    // and remembers the cells it has felt.
    path_.emplace(RouteFinder(&place));
    standingSince_ = Time::RealNow();
  }
  const std::optional<Vec3> way = path_->WayTo(Player::instance->Position(), place.Position());
  if (!way) throw std::runtime_error("the pilot finds no way to " + place.Path());
  // The way is zero only at the goal, so each step of walking restarts the clock and just the time
  // spent standing there counts toward the 1.2 seconds.
  if (*way != Vec3(0)) standingSince_ = Time::RealNow();
  driver_.Stick({way->x, way->z});
  driver_.Step(kSteeringFrames);
  return Time::RealNow() - standingSince_ > kSecondsAtAPlace;
}

// Each place is visited once, whatever comes of it.
bool HomePilot::Visit(const Object* place) {
  const Ref<const Object> visiting = place;
  // False for a place already visited lets the caller's next errand have its turn.
  if (!place || std::ranges::count(visited_, visiting) > 0) return false;
  if (Approach(*place)) visited_.push_back(visiting);
  return true;
}

bool HomePilot::SellHaul() {
  // Stops at the first stall that he has goods for and has not visited, so he walks to one stall
  // at a time.
  return std::ranges::any_of(World::Current().Root().GetAllBelow<Sell>(), [this](const Sell* stall) {
    const int currency = stall->selltype == Sell::Selltype::type1 ? Tag::Essences : Tag::Runes;
    return CurrencyManager::GetCurrency(currency) > 0 && Visit(&stall->Owner());
  });
}

bool HomePilot::OpenPortal() {
  for (const UnlockGate* zone : ZoneManager::instance->unlockgate) {
    if (!zone || !zone->IsRunning() || zone->finish || !Record().gates.at(zone->id).isComplete) continue;
    // The result is not needed: he stays on the spot over many decisions, until the zone is
    // finished and the test above skips it.
    Approach(zone->Owner());
    return true;
  }
  return false;
}

bool HomePilot::GoShopping() {
  // Planned once a visit, with the silver he has by then; SellHaul comes earlier in Act, so what
  // the stalls paid is counted.
  if (!list_) list_ = ShoppingList::Plan(lastEnding_);
  if (!list_->stats.empty() && Visit(PlaceOf<Upgrade>())) return true;
  for (const int id : list_->plots) {
    const UnlockBase* plot = ZoneManager::instance->unlockzone.at(id);
    // With less than 1 silver he leaves an unfinished plot, or he would stand on it for ever.
    if (!plot || plot->finish || CurrencyManager::GetCurrency(Tag::Silver) < 1) continue;
    Approach(plot->Owner());
    return true;
  }
  return !list_->weapons.empty() && Visit(PlaceOf<UpgradeWeapon>());
}

bool HomePilot::Travel() {
  const TravelZone* crossing = FindInScene<TravelZone>();
  // The opposite test to the one in SetOut, so for one state of the portal only one of the two can
  // act.
  if (FarthestPortal().Owner().IsActive() || !crossing) return false;
  if (!TapIfReachable(*crossing->offer)) Approach(crossing->Owner());
  return true;
}

bool HomePilot::SetOut() {
  const Object& portal = FarthestPortal().Owner();
  if (!portal.IsActive()) return false;
  Approach(portal);
  return true;
}

}  // namespace playtest
