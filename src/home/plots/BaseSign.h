#pragma once

#include "core/Prelude.h"

namespace home {

// The signs at the plots. The second plot gets its own only once the first is built.
class BaseSign : public Component {
 public:
  static inline Ref<BaseSign> instance;

  static void Describe(Schema<BaseSign>& schema) { FIELDS(schema, signs); }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void DisableSign(int numb);
  void ShowSecondSign();  // unless its base stands already

  std::vector<Ref<Object>> signs;  // by base
};

}  // namespace home
