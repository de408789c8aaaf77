#pragma once

#include "home/portals/Gate.h"

namespace home {

// Shows the portals that the saved record has as open.
class GateManager : public Component {
 public:
  static inline Ref<GateManager> instance;

  static void Describe(Schema<GateManager>& schema) { FIELDS(schema, gates); }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  std::vector<Ref<Gate>> gates;  // by saved row

 private:
  void CompleteRows() const;
};

}  // namespace home
