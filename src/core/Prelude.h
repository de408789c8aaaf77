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

// Each layer of the game has a namespace of its own, so that two classes of one name in two layers are two types and
// never one in silence. The game reads every layer's names as its own, as it does the engine's; where a file sees two
// of one name, the compiler asks it to say which it means.
namespace core {}
namespace services {}
namespace home {}
namespace combat {}
namespace devtools {}
namespace app {}

using namespace engine;
using namespace core;
using namespace services;
using namespace home;
using namespace combat;
using namespace devtools;
using namespace app;
