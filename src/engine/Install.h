#pragma once

#include "engine/scene/Engine.h"

namespace engine {

// Each folder of the engine registers its components and installs its systems in its own Install.cpp.
void InstallRender(Engine& engine);
void InstallPhysics(Engine& engine);
void InstallNavigation(Engine& engine);
void InstallAnimation(Engine& engine);
void InstallUi(Engine& engine);

// All of the above: what needs neither a device nor a choice by the application.
inline void InstallStandardSystems(Engine& engine) {
  InstallRender(engine);
  InstallPhysics(engine);
  InstallNavigation(engine);
  InstallAnimation(engine);
  InstallUi(engine);
}

}  // namespace engine
