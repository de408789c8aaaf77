#pragma once

#include "home/plots/Bases.h"

namespace home {

// Shows the bases that the saved record has as built.
class BaseManager : public Component {
 public:
  static inline Ref<BaseManager> instance;

  static void Describe(Schema<BaseManager>& schema) { FIELDS(schema, allbase); }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  std::vector<Ref<Bases>> allbase;  // by saved row
};

}  // namespace home
