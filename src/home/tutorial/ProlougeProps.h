#pragma once

#include "core/Prelude.h"

namespace home {

// What a prologue chest yields. It flies to the walker and opens the earned-item popup.
class ProlougeProps : public Component {
 public:
  static void Describe(Schema<ProlougeProps>& schema) { FIELDS(schema, id, canMove); }
  void OnFrame() override;

  int id = 0;  // which model the popup shows
  bool canMove = false;
};

}  // namespace home
