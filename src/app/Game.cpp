/*
 * Puts a playable game together on a given platform. The constructor builds the engine, reads the
 * settings, loads the saved data, installs the systems and services, and finally registers the
 * component types of each part. Opening a scene is left to the caller, who should do it only once
 * the constructor has returned.
 */
#include "app/Game.h"

#include "app/Settings.h"
#include "combat/Register.h"
#include "core/MainData.h"
#include "core/Register.h"
#include "devtools/Register.h"
#include "enemies/Register.h"
#include "engine/Install.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "home/Register.h"
#include "services/DeveloperCode.h"
#include "services/Endpoints.h"
#include "services/FeedbackTransport.h"
#include "services/Register.h"
#include "services/ads/AttributionTransport.h"
#include "services/remote/AnalyticsTransport.h"

namespace app {

using namespace engine;

namespace {

void InstallServices(Engine& engine, const Settings& settings, const GameOptions& options) {
  engine.Install(std::make_unique<Http>());
  engine.Install(std::make_unique<FileWorker>());

  // Installed empty and then filled through the returned reference, which points at the engine's
  // own object.
  Endpoints& endpoints = engine.Install(std::make_unique<Endpoints>());
  endpoints.timeHost = settings.time_host;
  endpoints.contentHost = settings.content_host;
  endpoints.contentKey = settings.content_key;
  endpoints.remoteConfigUrl = settings.remote_config_url;

  engine.Install(std::make_unique<AnalyticsTransport>(settings.analytics_url, options.onAnalyticsEvent));
  engine.Install(std::make_unique<AttributionTransport>(settings.attribution_url));
  engine.Install(std::make_unique<FeedbackTransport>(settings.feedback_url));
  engine.Install(std::make_unique<DeveloperCode>(settings.developer_code));
}

}  // namespace

Game::Game(Platform& platform, const GameOptions& options)
    : engine_(platform, {.assetFolders = {ProgramFolder() / "assets", ProgramFolder() / "baked"},
                         .dataFolder = options.dataFolder,
                         .version = Version(),
                         .seed = options.seed}) {
  // Read before anything is installed, so a bad settings file stops the start early.
  const Settings settings = Settings::Load(options.settingsFile);
  // The store goes in before MainData::Load, which is handed neither a folder nor a store.
  engine_.Install(std::make_unique<Preferences>(options.dataFolder, Data::MainData::CheckStored));
  Data::MainData::Load();
  InstallStandardSystems(engine_);
  InstallAudio(engine_, options.audio);
  InstallServices(engine_, settings, options);

  // Home comes before combat, whose registration names Player as a parent without registering it
  // itself.
  RegisterCore();
  RegisterServices();
  RegisterHome();
  RegisterCombat();
  RegisterEnemies();
  RegisterDevtools();
}

const char* Game::Version() { return WICKWARD_VERSION; }

}  // namespace app
