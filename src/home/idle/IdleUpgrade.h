/*
 * Holds the widgets of a row and writes to them; the methods are const because they change what
 * the references point to, not the references.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace home {

// One row of the idle station's panel.
class IdleUpgrade : public Component {
 public:
  static void Describe(Schema<IdleUpgrade>& schema);

  void Show(float value, float nextValue, float price) const;
  // Does nothing while the button is not interactable.
  void ShowAffordable(bool affordable) const;
  void ShowMaxed() const;

  Ref<Object> arrow;
  Ref<Image> icon, buttonFace;
  Ref<Text> typeName, description, currentStat, nextStat, Upgrade_price;
  Ref<Button> Upgrade_bttn;
};

}  // namespace home
