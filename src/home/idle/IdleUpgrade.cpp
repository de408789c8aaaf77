/*
 * Fills one row with figures handed in by the caller and keeps no game state itself. ShowMaxed
 * turns the button off, and ShowAffordable leaves the price alone from then on, so the green is
 * not tinted over.
 */
#include "home/idle/IdleUpgrade.h"

#include "home/ui/Amounts.h"

namespace home {

void IdleUpgrade::Describe(Schema<IdleUpgrade>& schema) {
  FIELDS(schema, arrow, icon, buttonFace, description, currentStat, nextStat, Upgrade_price, Upgrade_bttn);
  // Bound by hand, because `typename` is a C++ keyword and no member can bear that name.
  schema.Member<&IdleUpgrade::typeName>("typename");
}

void IdleUpgrade::Show(float value, float nextValue, float price) const {
  currentStat->text = FormatWhole(value);
  nextStat->text = FormatWhole(nextValue);
  Upgrade_price->text = FormatWhole(price) + " <sprite=0>";
}

void IdleUpgrade::ShowAffordable(bool affordable) const {
  if (Upgrade_bttn->interactable) TintPrice(*Upgrade_price, *buttonFace, affordable);
}

void IdleUpgrade::ShowMaxed() const {
  Upgrade_bttn->interactable = false;
  arrow->SetActive(false);
  nextStat->Owner().SetActive(false);
  currentStat->color = Upgrade_price->color = kMaxedGreen;
  Upgrade_price->text = "MAXED";
}

}  // namespace home
