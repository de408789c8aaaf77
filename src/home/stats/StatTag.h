#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/stats/PlayerStat.h"
#include "home/ui/Amounts.h"

namespace home {

// One row of the stat screen.
class StatTag : public Component {
 public:
  static void Describe(Schema<StatTag>& schema) {
    FIELDS(schema, outline, mainFrame, statIcon, upgradeButtonImage, statName, baseStat, nextStat, upgradePrice,
           UpgradeBttn);
  }

  void Show(const Stat& stat, float value, float price) const {
    statName->text = stat.name;
    statIcon->sprite = stat.icon;
    baseStat->text = FormatTenths(value);
    nextStat->text = FormatTenths(value + stat.increasePerUpgrade);
    upgradePrice->text = FormatPrice(price);
  }

  void ShowAffordable(bool affordable) const { TintPrice(*upgradePrice, *upgradeButtonImage, affordable); }

  // The roulette's highlight. A flash swells the row and puts the light out again.
  void Light() const;
  void Flash();

  Ref<Object> outline;
  Ref<Image> mainFrame, statIcon, upgradeButtonImage;
  Ref<Text> statName, baseStat, nextStat, upgradePrice;
  Ref<Button> UpgradeBttn;
};

}  // namespace home
