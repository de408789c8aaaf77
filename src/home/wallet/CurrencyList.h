#pragma once

#include "core/Prelude.h"

namespace home {

struct Listofcurrencies {
  int id = 0;

  static void Describe(Schema<Listofcurrencies>& schema) {
    FIELDS(schema, id);
    schema.Shorthand("id");
  }
};

// How many balances the saved record must have.
class CurrencyList : public Component {
 public:
  static void Describe(Schema<CurrencyList>& schema) { FIELDS(schema, listofcurrencies); }

  std::vector<Listofcurrencies> listofcurrencies;
};

}  // namespace home
