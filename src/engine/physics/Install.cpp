#include "engine/Install.h"

namespace engine {

void InstallPhysics(Engine& /*engine*/) {}

}  // namespace engine
