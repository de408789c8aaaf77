#include "engine/Install.h"

#include "engine/render/Renderer.h"

namespace engine {

void InstallRender(Engine& engine) {
  Register<Camera>();
  engine.Install(std::make_unique<Renderer>());
}

}  // namespace engine
