#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace combat {

// A counter of what this stage has brought in.
class CurrencyItemUI : public Component {
 public:
  static void Describe(Schema<CurrencyItemUI>& schema) { FIELDS(schema, txtNumber); }

  static std::string FormatCurrency(float amount) {
    return amount >= 10000 ? FormatWhole(amount / 1000) + "K" : FormatWhole(amount);
  }

  void SetText(float numbers) { txtNumber->text = FormatCurrency(numbers); }

  Ref<Text> txtNumber;
};

}  // namespace combat
