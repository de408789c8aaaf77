// The stage manager's loaders and its intro camera.

#include "combat/map/Map.h"
#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/stage/CountEffectZoomCamera.h"
#include "combat/stage/StageRules.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"
#include "enemies/bosses/Boss.h"
#include "engine/net/Bundle.h"
#include "home/wallet/CurrencyManager.h"
#include "services/DataFiles.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "services/remote/Analytics.h"

namespace combat {

namespace {

constexpr std::array kShowcaseStages{1001, 1002};
constexpr const char* kBundleFile = "map";

constexpr float kScenerySeconds = 1;

// The first visit's intro: the boss, over to the hunter, and out to the usual view.
constexpr float kOnBossSeconds = 2.5f;
constexpr float kOnPlayerSeconds = 4;
constexpr float kBlendSeconds = 2;
constexpr float kShortIntroSeconds = 1.5f;

// Both halves are needed. A file that is there can be opened even while other downloads run, and
// with nothing downloading a missing file will not turn up, so the loader goes on instead of
// waiting for ever.
bool IsOnItsWay(const std::filesystem::path& file) {
  std::error_code ignored;
  return AssetBundleLoading::Instance->IsBusy() && !std::filesystem::exists(file, ignored);
}

}  // namespace

// Any id but the tutorial's and 1 is looked up in the bundle by name, so 7 asks for "Map 7", and
// the showcase ids go the same way.
void CombatScene_GameManager::PlayLevel(int id) {
  IdMap = id;
  marketingMap = std::ranges::count(kShowcaseStages, id) > 0;
  Analytics::Send(fmt::format("StartStageNumber_{0}", id));
  Analytics::Send("Start");
  if (id == kTutorialStage) {
    Start(LoadTutorialMap());
  } else if (id == 1) {
    Start(LoadFirstMap());
  } else {
    Start(LoadMap(fmt::format("Map {}", id)));
  }
  // He stays off until LoadMapDone, as there is no map under him yet.
  Player::instance->Owner().SetActive(false);
  State = CombatSceneState::Safezone;
  Screens().ShowPopupLoading();
}

Routine CombatScene_GameManager::LoadTutorialMap() {
  // A ContentError is dealt with inside this call, which then returns as usual, so only currentMap
  // tells success from failure afterwards.
  co_await LoadBuiltInMap("Prefabs/MapUnit/Map 999");
  // Meant: the tutorial's first step starts here and again at home, so the reports count this name twice.
  if (currentMap) Analytics::Send("Tutorial_Step1_Start");
}

Routine CombatScene_GameManager::LoadFirstMap() { return LoadBuiltInMap("Prefabs/MapUnit/Map 1"); }

// The path is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine CombatScene_GameManager::LoadBuiltInMap(std::string path) {
  const Background<void> reading([path] { Use<Assets>().ReadAhead(path); });
  co_await Until([&reading] { return reading.IsDone(); });
  try {
    PlaceMap(StageRules::Build(*LoadAsset<Template>(path)));
  } catch (const ContentError& error) {
    Log::Error("Failed to load asset at path: {}", path);
    Log::Error("{}", error.what());
    GiveUpLoading();
  }
}

Routine CombatScene_GameManager::LoadMap(std::string mapname) {
  const std::filesystem::path file = DataFiles::BundlePath(kBundleFile);
  co_await Until([&file] { return !IsOnItsWay(file); });
  Background<Bundle> opening = Bundle::OpenInBackground(file, mapname);
  co_await Until([&opening] { return opening.IsDone(); });
  try {
    // Taking the bundle and checking the stage share one try, so a ContentError from either sends
    // the player home with a message.
    PlaceMap(StageRules::Build(opening.Take(), mapname));
  } catch (const ContentError& error) {
    Log::Error("The bundle failed to load: {}", error.what());
    GiveUpLoading();
  }
}

void CombatScene_GameManager::PlaceMap(std::unique_ptr<Object> built) {
  // Must be set before the notice goes out, since listeners read it: the title popup takes its
  // text from here.
  currentMap = Template::Enter(std::move(built)).Get<Map>();
  Observer::Instance->Notify(EventName::LoadMapDone);
}

void CombatScene_GameManager::GiveUpLoading() {
  // Without a wallet manager the message is dropped, but the way home is still taken.
  if (CurrencyManager::instance) CurrencyManager::instance->stageMessage = "Stage Not Available";
  LeaveForHome();
}

void CombatScene_GameManager::LoadMapDone() {
  After(kScenerySeconds, [this] { gpuInstancerManager->SetActive(true); });
  Player::instance->Owner().SetActive(true);
  Hud().SetIconBoss(IdMap);
  Halvik::Common::SoundManager::Instance->PlayBG(SoundTag::Bgm_BattleTheme);
  // Has to come before ZoomCamera, which may snap this camera to the boss at once.
  virtualCameraLookBoss->follow = &currentMap->boss->Owner();
  Start(ZoomCamera());
}

Routine CombatScene_GameManager::ZoomCamera() {
  // With no blend time the first view is a cut. The full intro then sets 2 seconds, so its later
  // changes glide.
  cameraBrain->defaultBlendTime = 0;
  if (CountEffectZoomCamera::Instance->GoToNewMap(IdMap)) {
    virtualCameraLookBoss->Snap();
    ShowThrough(virtualCameraLookBoss);
    ShowControls(false);
    co_await Seconds(kOnBossSeconds);
    cameraBrain->defaultBlendTime = kBlendSeconds;
    ShowThrough(virtualCameraLookPlayer);
    // These 4 seconds include the 2 of the blend towards him, and the whole intro lasts 2.5 + 4 +
    // 2 = 8.5 seconds.
    co_await Seconds(kOnPlayerSeconds);
    ShowThrough(virtualCamera);
    co_await Seconds(kBlendSeconds);
    ShowControls(true);
  } else {
    ShowThrough(virtualCamera);
    // On a repeat visit he can move at once; only the prompt waits.
    ShowControls(true);
    co_await Seconds(kShortIntroSeconds);
  }
  // The prompt to set out would stay up for good if he has done so already.
  if (State == CombatSceneState::Safezone) Screens().ShowBeginCombatScene();
}

// Expects one of the three stage cameras: it gets priority 1 and the others 0, so no earlier
// choice is left to compete with it.
void CombatScene_GameManager::ShowThrough(const VirtualCamera* camera) {
  for (VirtualCamera* each : {virtualCamera, virtualCameraLookBoss, virtualCameraLookPlayer}) {
    each->priority = each == camera ? 1 : 0;
  }
}

void CombatScene_GameManager::ShowControls(bool shown) {
  joystickObject->SetActive(shown);
  Hunter().HealthBar->sldHealthBar->Owner().SetActive(shown);
}

}  // namespace combat
