#pragma once

#include "home/plots/UnlockBase.h"
#include "home/portals/UnlockGate.h"

namespace home {

// Hands the plots and the portal zones their saved state, before their own first frames.
class ZoneManager : public Component {
 public:
  static inline Ref<ZoneManager> instance;

  static void Describe(Schema<ZoneManager>& schema);
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  // By saved row. A finished one destroys itself.
  std::vector<Ref<UnlockBase>> unlockzone;
  std::vector<Ref<UnlockGate>> unlockgate;
};

}  // namespace home
