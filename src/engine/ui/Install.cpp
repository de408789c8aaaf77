#include "engine/Install.h"

namespace engine {

void InstallUi(Engine& /*engine*/) {}

}  // namespace engine
