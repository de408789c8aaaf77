#pragma once

#include <optional>

#include "playtest/Driver.h"
#include "playtest/pilot/Pathfinder.h"
#include "playtest/pilot/ShoppingList.h"

namespace playtest {

// Plays one visit to the home world by stick and taps: answers what pops up, sells, opens what he has earned, shops,
// and walks into the farthest portal. He watches no video and spends no crystal.
class HomePilot {
 public:
  HomePilot(Driver& driver, Ending lastEnding) : driver_(driver), lastEnding_(lastEnding) {}

  // Makes one decision and plays on until the next is due.
  void Act();

 private:
  // Each returns whether it had something to do.
  bool TapWhatIsPointedAt();
  bool FollowTheArrow();
  bool UseShop();
  bool AnswerPopup();
  bool SellHaul();
  bool OpenPortal();
  bool GoShopping();
  bool Travel();
  bool SetOut();

  // Walks a little way toward the object, or stands still on it. Returns whether he is there.
  bool Approach(const Object& place);
  bool Visit(const Object* place);
  bool TapIfReachable(const Object& widget);

  Driver& driver_;
  Ending lastEnding_;
  std::optional<ShoppingList> list_;
  std::optional<Pathfinder> path_;
  Ref<const Object> heading_;
  Ref<const Object> pointedAt_;  // until he has stood there: the arrow goes as he steps in
  double standingSince_ = 0;
  std::vector<Ref<const Object>> visited_;
};

}  // namespace playtest
