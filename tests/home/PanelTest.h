#pragma once

#include "home/player/VisitZone.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "support/GameTest.h"

// For tests of the home world's wallet and panels.
class PanelTest : public GameTest {
 protected:
  static constexpr Color kRed{1, 0, 0, 1};

  static Data::MainData Holding(float silver, float crystal = 0) {
    Data::MainData record = Graduate();
    record.currencies = {{crystal}, {silver}};
    return record;
  }

  static float Silver() { return CurrencyManager::GetCurrency(Tag::Silver); }
  static std::string Counter(int id) { return UIManager::instance->currenciesText.at(id)->text; }
  static bool IsShown(std::string_view path) { return Driver::At(path).IsActive(); }

  // Empty while none is showing.
  static std::string Toast() { return IsShown("Canvas/Toast") ? UIManager::instance->popupmessage->text : ""; }

  // Tells an area, wherever it is, that the standing walker has come in, and waits for its panel.
  void Visit(VisitZone& area) {
    area.Trigger();
    driver->Play(0.7f);
  }

  std::vector<std::string> TakeWarnings() {
    std::vector<std::string> warnings;
    for (LogCatcher::Line& line : journal.TakeLines()) {
      if (line.level == LogLevel::Warning) warnings.push_back(std::move(line.text));
    }
    return warnings;
  }
};
