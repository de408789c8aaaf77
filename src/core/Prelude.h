#pragma once

// What nearly every file of the game needs from the engine. The game is the engine's only user, so it takes the
// engine's names as its own.

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Project.h"
#include "engine/content/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

using namespace engine;
