#pragma once

#include "engine/render/GpuTexture.h"

namespace engine {

// One row of white shapes: each ParticleShape in order, then the blob shadow. Needs a current context.
GpuTexture PaintSpriteSheet();

}  // namespace engine
