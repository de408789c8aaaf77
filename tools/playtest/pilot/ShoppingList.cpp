/*
 * Works out a shopping list by buying in thought. Plan asks a Planner for the offer with the most
 * want for its price, pays for it from a count of the silver, and lets the planner enter it in its
 * copy of the record, so the next round sees the new prices and levels. It stops at the first best
 * offer that he cannot pay for, or at the limit of purchases. The ids go into each list in the
 * order bought.
 */
#include "playtest/pilot/ShoppingList.h"

#include "core/MainData.h"
#include "home/plots/UnlockBase.h"
#include "home/plots/ZoneManager.h"
#include "home/stats/StatManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/weapons/WeaponManager.h"

namespace playtest {

namespace {

// How much he wants a level of each stat, by id.
constexpr std::array kWantsAfterLightOut{2.5f, 1.0f, 0.6f, 1.3f};
constexpr std::array kWantsAfterDeath{0.5f, 0.7f, 2.2f, 1.3f};
constexpr std::array kUsualWants{1.0f, 0.8f, 1.0f, 1.5f};

constexpr float kWantOfDoubleDamage = 12;
constexpr float kWantOfForge = 5;
constexpr float kWantOfOtherPlots = 1;
constexpr std::size_t kMostPurchases = 60;

struct Offer {
  // Names the list that the id belongs in, and so also the kind of goods; null means that no offer
  // has been found yet.
  std::vector<int> ShoppingList::*shelf = nullptr;
  int id = 0;
  float price = 0;
  float want = 0;

  // Compares want for price by cross-multiplying, so no price is divided by. A price of 150 with
  // want 2 beats 100 with want 1, as 150 * 1 < 100 * 2. On a tie the offer considered first stays.
  bool Beats(const Offer& other) const { return !other.shelf || price * other.want < other.price * want; }
};

// Goes shopping in thought, on a copy of the record.
class Planner {
 public:
  explicit Planner(Ending lastEnding)
      : wants_(lastEnding == Ending::LightOut ? kWantsAfterLightOut
               : lastEnding == Ending::Death  ? kWantsAfterDeath
                                              : kUsualWants) {}

  Offer BestOffer() {
    best_ = {};
    ConsiderStats();
    ConsiderPlots();
    // Asked of the copy, so once plot 0 is bought in thought, weapons can follow it in the same
    // plan.
    if (record_.basezone.at(0).finish) ConsiderWeapons();
    return best_;
  }

  void Take(const Offer& offer) {
    if (offer.shelf == &ShoppingList::stats) {
      ++record_.stats.at(offer.id).costLevel;
    } else if (offer.shelf == &ShoppingList::plots) {
      // Later rounds then skip the plot, so it is listed once at most.
      record_.basezone.at(offer.id).finish = true;
    } else if (Data::_Weapon& weapon = record_.weapons.at(offer.id); std::exchange(weapon.isUnlock, true)) {
      ++weapon.level;
    }
  }

 private:
  void Consider(const Offer& offer) {
    // A want of zero or less is dropped, such as that for a weapon no stronger than his best.
    if (offer.want > 0 && offer.Beats(best_)) best_ = offer;
  }

  void ConsiderStats() {
    for (int id = 0; id < std::ssize(wants_); ++id) {
      const float price = StatManager::instance->playerStat->stats.at(id).PriceAt(record_.stats.at(id).costLevel);
      Consider({&ShoppingList::stats, id, price, wants_.at(id)});
    }
  }

  void ConsiderPlots() {
    for (const UnlockBase* plot : ZoneManager::instance->unlockzone) {
      if (!plot || !plot->IsRunning() || record_.basezone.at(plot->id).finish) continue;
      Consider({&ShoppingList::plots, plot->id, static_cast<float>(plot->require),
                plot->id == 0 ? kWantOfForge : kWantOfOtherPlots});
    }
  }

  float Strength(int id, int level) const {
    const Weapon& weapon = WeaponManager::instance->WeaponAt(id);
    // The critical chance counts as that share of extra damage: 0.2 makes the strength 1.2 times
    // as great.
    return weapon.DamagePerSecondAt(level) * (1 + weapon.critChance);
  }

  void ConsiderWeapons() {
    const int count = static_cast<int>(WeaponManager::instance->weaponList->weapon.size());
    float now = 0;
    for (int id = 0; id < count; ++id) {
      if (record_.weapons.at(id).isUnlock) now = std::max(now, Strength(id, record_.weapons.at(id).level));
    }
    for (int id = 0; id < count; ++id) {
      const Weapon& weapon = WeaponManager::instance->WeaponAt(id);
      const auto [owned, level] = record_.weapons.at(id);
      // Measured against his strongest weapon, at the next level if he owns this one. Twice the
      // strength gives 1 and so a want of 12; half as much again gives about 0.58 and a want of 7;
      // a weaker one comes out negative.
      const float gain = std::log2(Strength(id, owned ? level + 1 : level) / now);
      const int price = owned ? weapon.upgradeprice.at(level) : weapon.unlockPrice;
      Consider({&ShoppingList::weapons, id, static_cast<float>(price), gain * kWantOfDoubleDamage});
    }
  }

  // A copy, so that Take leaves the real record alone.
  Data::MainData record_ = Record();
  std::array<float, 4> wants_;
  Offer best_;
};

}  // namespace

ShoppingList ShoppingList::Plan(Ending lastEnding) {
  ShoppingList list;
  Planner planner(lastEnding);
  float silver = CurrencyManager::GetCurrency(Tag::Silver);
  for (std::size_t bought = 0; bought < kMostPurchases; ++bought) {
    const Offer offer = planner.BestOffer();
    if (offer.price > silver) break;
    silver -= offer.price;
    planner.Take(offer);
    (list.*offer.shelf).push_back(offer.id);
  }
  return list;
}

}  // namespace playtest
