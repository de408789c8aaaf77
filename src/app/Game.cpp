#include "app/Game.h"

#include "combat/Register.h"
#include "core/MainData.h"
#include "core/Register.h"
#include "devtools/Register.h"
#include "enemies/Register.h"
#include "engine/Install.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "home/Register.h"
#include "services/Register.h"

using namespace engine;

Game::Game(Platform& platform, const GameOptions& options)
    : engine_(platform, {.assetFolders = {ProgramFolder() / "assets", ProgramFolder() / "baked"},
                         .dataFolder = options.dataFolder,
                         .version = Version(),
                         .seed = options.seed}) {
  engine_.Install(std::make_unique<Preferences>(options.dataFolder, Data::MainData::CheckStored));
  Data::MainData::Load();
  InstallStandardSystems(engine_);

  RegisterCore();
  RegisterServices();
  RegisterHome();
  RegisterCombat();
  RegisterEnemies();
  RegisterDevtools();
}

const char* Game::Version() { return WICKWARD_VERSION; }
