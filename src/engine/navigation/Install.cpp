#include "engine/Install.h"

namespace engine {

void InstallNavigation(Engine& /*engine*/) {}

}  // namespace engine
