#include "engine/Install.h"

namespace engine {

void InstallAnimation(Engine& /*engine*/) {}

}  // namespace engine
