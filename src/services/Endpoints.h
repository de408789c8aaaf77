#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/System.h"

namespace services {

// Where the services that only read are to be found. The application decides; see docs/services.md.
struct Endpoints : engine::System {
  std::string timeHost;  // an address with no '/' at its end; empty for no time service
  std::string contentHost;
  std::string contentKey;  // 16 bytes; never log it
  std::string remoteConfigUrl;
};

}  // namespace services
