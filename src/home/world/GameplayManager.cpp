/*
 * Sets up the home scene and moves the player between its worlds. OnCreate mends the saved world
 * id and enters that world; the first frame brings in the wallet, the music and the feature menu.
 * Traveling hides the switch behind a cover, with Arrive doing the work once the cover is opaque.
 * The camera methods lock or free the walker as they change the view.
 */
#include "home/world/GameplayManager.h"

#include "core/MainData.h"
#include "core/pools/Pooling.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "engine/platform/Preferences.h"
#include "home/player/PlayerSafeZone.h"
#include "home/wallet/CurrencyManager.h"

namespace home {

namespace {

constexpr float kPortalBlendSeconds = 0.5f;
constexpr float kCoverFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 1;

constexpr const char* kBountyBoardSeen = "FirstDefeatBoss";
constexpr float kHighlightFadeSeconds = 1;

constexpr float kDustSeconds = 1;
constexpr float kDustSinkSeconds = 0.5f;
constexpr float kDustSinkDepth = 10;

}  // namespace

void GameplayManager::Describe(Schema<GameplayManager>& schema) {
  FIELDS(schema, maincam, player, DustParticle, cam1, cam2, cam3, brain, volume, transitionScreen, world, spawnPos,
         volumeProfiles);
  FIELDS(schema, FeatureMenu, DailyButton, bountyNoti, HighlightFetureMenu, HighlightFetureMenu_Canvas);
  METHODS(schema, Traveling);
}

void GameplayManager::OnCreate() {
  instance = this;
  const int lastWorld = static_cast<int>(world.size()) - 1;
  // Mended before EnterWorld, whose at() calls throw on an id out of range. The record is saved
  // only if the id had to change.
  if (MoveToNearestValid(Activity().currentWorld, 0, lastWorld, "The saved world")) Record().Save();
  EnterWorld(Activity().currentWorld);
}

void GameplayManager::OnFirstFrame() {
  CurrencyManager::instance->EnterHomeWorld();
  AudioManager::instance->PlayBG("BG");
  CheckFeatureMenu();
  CheckBounty();
}

// The menu shows only while defeatBoss is exactly 1. Until EndFeatureHighlight stores its
// preference, each start of the scene repeats the highlight and keeps DailyButton locked.
void GameplayManager::CheckFeatureMenu() {
  const bool earned = Activity().defeatBoss == 1;
  FeatureMenu->SetActive(earned);
  if (!earned || Preferences::GetInt(kBountyBoardSeen) != 0) return;
  DailyButton->interactable = false;
  HighlightFetureMenu->SetActive(true);
  HighlightFetureMenu_Canvas->alpha = 0;
  tween::Member(this, HighlightFetureMenu_Canvas, &CanvasGroup::alpha, 1, kHighlightFadeSeconds);
}

void GameplayManager::EndFeatureHighlight() {
  if (Preferences::GetInt(kBountyBoardSeen) != 0) return;
  Preferences::SetInt(kBountyBoardSeen, 1);
  DailyButton->interactable = true;
  HighlightFetureMenu->SetActive(false);
}

void GameplayManager::CheckBounty() {
  bountyNoti->SetActive(std::ranges::any_of(Record().gates, &Data::_Gate::haveReward));
}

PlayerSafeZone& GameplayManager::Walker() const { return *player->Get<PlayerSafeZone>(); }

void GameplayManager::LookAt(Object& obj) {
  // Despite its name, StopMoving takes whether he may move: false locks him and true frees him.
  Walker().StopMoving(false);
  cam2->follow = &obj;
  // The view changes through cam1's priority alone: -1 yields it to cam2, and the 1 in GoBack
  // takes it back.
  cam1->priority = -1;
}

void GameplayManager::GoBack() {
  Walker().StopMoving(true);
  cam2->follow = nullptr;
  cam1->priority = 1;
}

void GameplayManager::TransitionCamera(Object& obj) {
  Walker().anim->SetBool("teleport", true);
  brain->defaultBlendTime = kPortalBlendSeconds;
  Walker().StopMoving(false);
  cam1->priority = 1;
  cam2->priority = 0;
  // Above the 1 of cam1 and the 0 of cam2, so the portal camera wins.
  cam3->priority = 2;
  cam3->follow = &obj;
}

void GameplayManager::Traveling(int id) {
  // A second request during a trip is ignored; otherwise two fades would run at once and Arrive
  // would be called twice.
  if (id == Activity().currentWorld || traveling_) return;
  traveling_ = true;
  Walker().StopMoving(false);
  FadeCover(1).Then([this, id] { Arrive(id); });
}

void GameplayManager::Arrive(int id) {
  EnterWorld(id);
  Activity().currentWorld = id;
  Record().Save();
  // The trip takes about 2 seconds: 0.5 to cover, 1 covered and 0.5 to clear. The walker is freed
  // only at the end.
  FadeCover(0).Delay(kCoveredSeconds).Then([this] {
    traveling_ = false;
    Walker().StopMoving(true);
  });
}

// The id indexes three lists, so world, spawnPos and volumeProfiles need an entry for every world.
void GameplayManager::EnterWorld(int id) {
  for (int i = 0; i < std::ssize(world); ++i) world[i]->SetActive(i == id);
  player->SetPosition(spawnPos.at(id));
  volume->profile = volumeProfiles.at(id);
}

Tween GameplayManager::FadeCover(float alpha) {
  return tween::Member(this, transitionScreen, &CanvasGroup::alpha, alpha, kCoverFadeSeconds);
}

void GameplayManager::SpawnDust(const Vec3& position) {
  const Ref<Object> dust = &Pooling::Spawn(*DustParticle, position);
  // The dust stays for 1 second, then sinks 10 units in half a second, from a height of 2 to -8
  // for example, before it goes back to the pool. The lambda holds its own reference, as this call
  // has long returned by then.
  tween::MoveY(this, *dust, position.y - kDustSinkDepth, kDustSinkSeconds).Delay(kDustSeconds).Then([dust] {
    Pooling::ReturnToPool(*dust);
  });
}

}  // namespace home
