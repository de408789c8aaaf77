#pragma once

#include "core/Prelude.h"

namespace services {

// The place for a tracking-permission prompt. No platform that the game runs on has one, so it only waits.
class AttPermissionRequest : public Component {
 public:
  Routine Request() { co_await Seconds(1); }
};

}  // namespace services
