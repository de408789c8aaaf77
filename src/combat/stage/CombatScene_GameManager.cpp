/*
 * Runs a combat stage from its first frame to the return home. Events from the Observer move State
 * on to Battle and BossFighting, while every frame culls enemies, drains the light and frames the
 * boss. WinGame follows the boss's death, and EndGame the end of the light; both close the stage,
 * raise the exit gate and reach BackToSafeZone after a delay. Pickups go both to the wallet and to
 * totals for the stage, which are reported on leaving.
 */
#include "combat/stage/CombatScene_GameManager.h"

#include <numbers>

#include "combat/map/Map.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/Boss.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "home/daily/Mission.h"
#include "home/player/Player.h"
#include "home/stats/StatManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/remote/Analytics.h"

namespace combat {

namespace {

// An enemy is switched off beyond these distances from the player.
constexpr float kCullDistance = 70;
// Behind means a smaller z: with the player at z 50, this rule switches off an enemy at z 29 but
// not one at z 31.
constexpr float kCullBehind = 20;
constexpr float kCullAside = 30;

constexpr float kLightGone = -0.1f;  // seconds
constexpr float kPickupBonus = 0.2f;

constexpr float kArenaCameraPitch = 65;
constexpr float kArenaCameraSeconds = 3;
constexpr float kBossCameraWeight = 0.5f;
// In the arena the hunter and the boss are kept between the boss's name bar and the lower third of the screen, where
// the thumb and the stick's ring rest.
constexpr float kThumbsShare = 1 / 3.0f;
constexpr float kUnderTheBar = 30;  // canvas units of room below the name bar
constexpr float kFrameRoom = 30;    // and at the sides and above the thumb's share
constexpr float kFramedBelow = 8;   // a part of the boss that is all higher is up in the sky

constexpr float kWinAfterBossSeconds = 2;
constexpr float kWinSeconds = 5;
constexpr float kExitGateRise = 2.3f;

// The fade of a lost stage: first to dusk and grey, then to black. Exposure is in stops.
constexpr float kDuskExposure = -4.5f;
constexpr float kDuskSeconds = 4;
constexpr float kBlackExposure = -10;
constexpr float kBlackSeconds = 1.5f;
constexpr float kGrey = -100;

constexpr Vec3 kChestHeight{0, 1, 0};
constexpr float kEndlessRay = 1000;

bool IsOutOfReach(const Vec3& enemy, const Vec3& player) {
  return glm::distance(enemy, player) > kCullDistance || enemy.z < player.z - kCullBehind ||
         std::abs(enemy.x - player.x) > kCullAside;
}

// An amount of 10 gives 12.
float WithBonus(int amount) { return static_cast<float>(amount) + static_cast<float>(amount) * kPickupBonus; }

}  // namespace

void CombatScene_GameManager::Describe(Schema<CombatScene_GameManager>& schema) {
  using Self = CombatScene_GameManager;
  FIELDS(schema, GateEnd, virtualCamera, virtualCameraLookBoss, virtualCameraLookPlayer, cameraBrain, joystickObject,
         targetGroup, deadEffect, gpuInstancerManager, sceneryLayers, State, IdMap, marketingMap, isInBossZone,
         lightDuration, _currentLightTime, currentMap, enemies);
  schema.Property<&Self::currentLightTime, &Self::SetCurrentLightTime>("currentLightTime");
}

void CombatScene_GameManager::OnFirstFrame() {
  if (Activity().isFinishTutorialGamePlay) {
    CurrencyManager& wallet = *CurrencyManager::instance;
    wallet.runesPerSection = wallet.essencesPerSection = 0;
    wallet.defeated = 0;
    PlayLevel(wallet.gate + 1);
  } else {
    PlayLevel(kTutorialStage);
    Hud().btnSetting->Owner().SetActive(false);
  }
  Subscribe();
  GateEnd->SetActive(false);
  // RaiseExitGate grows the gate from this zero to full size.
  GateEnd->SetLocalScale(0);
}

void CombatScene_GameManager::Subscribe() {
  using Self = CombatScene_GameManager;
  Observer& bus = *Observer::Instance;
  bus.AddObserver(EventName::PlayerOutSafeZone, this, &Self::PlayerOutOfSpace);
  bus.AddObserver(EventName::PlayerGoIntoBossZone, this, &Self::PlayerGoIntoBossZone);
  bus.AddObserver(EventName::BossDie, this, &Self::BossDie);
  bus.AddObserver(EventName::GetEssences, this, &Self::GetEssences);
  bus.AddObserver(EventName::GetRunes, this, &Self::GetRunes);
  bus.AddObserver(EventName::GetChestInGame, this, &Self::GetChestIngame);
  bus.AddObserver(EventName::LoadMapDone, this, &Self::LoadMapDone);
  Screens().CS_PopupRewardChest->RegisterObserver();
}

void CombatScene_GameManager::OnFrame() {
  CullEnemies();
  DrainLight();
  FrameTheArena();
}

void CombatScene_GameManager::FrameTheArena() {
  if (!isInBossZone) return;
  const float screenHeight = Canvas::ScreenSize().y;
  const float bar = Hud().bossNameZone->Get<Rect>()->WorldBounds().min.y - kUnderTheBar;
  const Vec2 room = Vec2(kFrameRoom) / Canvas::ScreenSize();
  const float low = kThumbsShare + room.y;
  // All four edges are shares of the screen. On a canvas 1920 high, low is 0.333 + 30 / 1920 =
  // 0.349, and a name bar whose lower edge is at 1700 puts the top at 1670 / 1920 = 0.870. The top
  // stays at least 0.1 above low, so the region cannot turn over however low the bar hangs.
  const Region arena{{room.x, low}, {1 - room.x, std::max(low + 0.1f, bar / screenHeight)}};
  const Region whole{Vec2(0), Vec2(1)};
  // arenaFraming_ runs from 0 to 1 after the boss zone is entered, so the frame closes in smoothly
  // from the whole screen.
  virtualCamera->frame = {glm::mix(whole.min, arena.min, arenaFraming_), glm::mix(whole.max, arena.max, arenaFraming_)};

  // The whole boss is kept in the frame, as it is drawn now: a raised axe, a crown, a fist on the ground, though not
  // a fist up in the sky.
  const Boss& boss = *currentMap->boss;
  Bounds figure;
  for (const Ref<Model>& model : boss.meshRenderer) {
    const Bounds part = model && model->IsRunning() ? model->WorldBounds() : Bounds{};
    if (!part.IsEmpty() && part.min.y < kFramedBelow) figure.Include(part);
  }
  TargetGroup::Entry& entry = targetGroup->entries.at(kBossCameraSlot);
  if (figure.IsEmpty() || entry.target != &boss.Owner()) return;
  // Offsets from the boss, not world coordinates: a crown at height 5 on a boss standing at height
  // 1 is stored as 4.
  entry.figureMin = figure.min - boss.Position();
  entry.figureMax = figure.max - boss.Position();
}

void CombatScene_GameManager::CullEnemies() {
  const Vec3 player = Player::instance->Position();
  for (const Ref<Enemy>& enemy : enemies) {
    if (IsOutOfReach(enemy->Position(), player)) {
      enemy->Owner().SetActive(false);
    } else if (!enemy->isDead()) {
      // A dead enemy within reach is left as it is, so that culling does not bring it back.
      enemy->Owner().SetActive(true);
    }
  }
}

Data::_Gate* CombatScene_GameManager::GateRow() const {
  std::vector<Data::_Gate>& gates = Record().gates;
  // IdMap counts from 1 and the rows from 0, so stage 3 has row 2. An id outside the table gives
  // null, and BossDie then marks no gate.
  return IdMap >= 1 && IdMap <= std::ssize(gates) ? &gates[IdMap - 1] : nullptr;
}

void CombatScene_GameManager::SetLightDuration(float seconds) {
  lightDuration = seconds;
  // lightDuration has to be set first, as the setter passes both numbers to the Hud.
  SetCurrentLightTime(seconds);
}

void CombatScene_GameManager::SetCurrentLightTime(float seconds) {
  _currentLightTime = seconds;
  Hud().SetLightDuration(seconds, lightDuration);
}

void CombatScene_GameManager::DrainLight() {
  const bool drains =
      State == CombatSceneState::Battle && Activity().isFinishTutorialGamePlay && !StatManager::IsExploring();
  if (!drains || _currentLightTime <= 0) return;
  SetCurrentLightTime(_currentLightTime - Time::Delta());
  if (_currentLightTime > 0) return;
  // With 0.01 seconds left, a frame of 0.02 brings the light to -0.01 and this sets it to -0.1.
  // The next frame then returns at the test for zero above, so the light ends the stage only once.
  SetCurrentLightTime(kLightGone);
  if (!Player::instance->isDead) EndGame();
}

void CombatScene_GameManager::PlayerOutOfSpace() {
  State = CombatSceneState::Battle;
  Screens().ShowEndBeginCombatScene();
}

void CombatScene_GameManager::PlayerGoIntoBossZone() {
  isInBossZone = true;
  // The light drains only in Battle, so it cannot run out during the boss fight.
  State = CombatSceneState::BossFighting;
  tween::Rotate(this, virtualCamera->Owner(), FromAngles({kArenaCameraPitch, 0, 0}), kArenaCameraSeconds)
      .With(Ease::InOutSine);
  tween::Number(this, 0, 1, kArenaCameraSeconds, [this](float share) { arenaFraming_ = share; }).With(Ease::InOutSine);
  targetGroup->entries.at(kBossCameraSlot) = {&currentMap->boss->Owner(), kBossCameraWeight, 1};
  for (const Ref<Enemy>& enemy : enemies) {
    tween::Scale(this, enemy->Owner(), 0, 1).Then([this, enemy] {
      enemy->Owner().SetActive(false);
      // A living enemy left in the list would be switched on again by CullEnemies. The erasing
      // happens when the tween ends, not inside the loop over the same list, and the lambda holds
      // its own copy of the Ref.
      std::erase(enemies, enemy);
    });
  }
}

void CombatScene_GameManager::BossDie() {
  if (Data::_Gate* gate = GateRow()) {
    gate->isComplete = true;
    // A gate whose reward was already claimed does not offer it again after another win.
    if (!gate->haveClaim) gate->canClaim = gate->haveReward = true;
  }
  Data::RowOf(Record().dailyMissionTask, Mission::kBoss).progress = 1;
  Activity().defeatBoss = 1;
  Record().Save();
  After(kWinAfterBossSeconds, [this] { WinGame(); });
}

void CombatScene_GameManager::GetEssences(int amount) {
  if (!Activity().isFinishTutorialGamePlay || !CurrencyManager::instance) return;
  CurrencyManager::AddCurrency(Tag::Essences, WithBonus(amount));
  CurrencyManager::instance->essencesPerSection += WithBonus(amount);
}

void CombatScene_GameManager::GetRunes(int amount) {
  if (!CurrencyManager::instance) return;  // the tutorial stage comes before the wallet
  CurrencyManager::AddCurrency(Tag::Runes, WithBonus(amount));
  CurrencyManager::instance->runesPerSection += WithBonus(amount);
}

void CombatScene_GameManager::GetChestIngame() { Screens().ShowPopupRewardChest(); }

void CombatScene_GameManager::WinGame() {
  PlaySound(SoundTag::Sfx_Victory);
  CloseStage();
  Analytics::Send(fmt::format("Win_{0}", IdMap));
  RaiseExitGate(*Screens().CS_PopupWin);
  // The gate takes one second to grow and one to rise before the popup opens, which leaves the
  // popup about three of these five seconds.
  After(kWinSeconds, [this] { BackToSafeZone(); });
}

void CombatScene_GameManager::EndGame() {
  PlaySound(SoundTag::Sfx_Defeat);
  Analytics::Send(fmt::format("Failed_{0}_{1}", IdMap, 1));
  CloseStage();
  RaiseExitGate(*Screens().CS_PopupOutOfLight);
  FadeToBlack();
}

void CombatScene_GameManager::CloseStage() {
  // Set before the notice goes out, so that an observer reading State finds EndGame.
  State = CombatSceneState::EndGame;
  Observer::Instance->Notify(EventName::PlayerEndGame);
}

void CombatScene_GameManager::RaiseExitGate(BasePopUp& popup) {
  GateEnd->SetPosition(Player::instance->Position());
  GateEnd->SetActive(true);
  Player::instance->anim->SetFloat("speed", 0);
  tween::Scale(this, *GateEnd, 1, 1).With(Ease::OutQuad).Then([this, title = Ref(&popup)] {
    tween::MoveY(this, *GateEnd, GateEnd->Position().y + kExitGateRise, 1).With(Ease::InOutSine).Then([title] {
      title->Open();
    });
  });
}

// Exposure falls to -4.5 in 4 seconds and on to -10 in another 1.5, while the colour drains during
// the first part. The way home starts after the sum of both, 5.5 seconds.
void CombatScene_GameManager::FadeToBlack() {
  const auto expose = [this](float stops) { deadEffect->postExposure = stops; };
  tween::Number(this, 0, kDuskExposure, kDuskSeconds, expose).Then([this, expose] {
    tween::Number(this, kDuskExposure, kBlackExposure, kBlackSeconds, expose);
  });
  tween::Number(this, 0, kGrey, kDuskSeconds, [this](float saturation) { deadEffect->saturation = saturation; });
  After(kDuskSeconds + kBlackSeconds, [this] { BackToSafeZone(); });
}

void CombatScene_GameManager::BackToSafeZone() {
  if (leaving_) return;  // two endings may overlap, and the home world takes a moment to load
  Analytics::Send("BackToBase");
  if (const CurrencyManager* wallet = CurrencyManager::instance) {
    Analytics::Send("EssencesPerStage", {{"stage", IdMap}, {"EssencesPerSection", wallet->essencesPerSection}});
    Analytics::Send("EnemyKilledPerStage", {{"stage", IdMap}, {"EssencesPerSection", wallet->defeated}});
  }
  CurrencyManager::PlaySession();
  LeaveForHome();
}

void CombatScene_GameManager::LeaveForHome() {
  leaving_ = true;
  ObjectPooling::Instance->ClearPool();
  // Relies on the home scene standing just before this one in the scene order.
  Scenes::Load(Scenes::ActiveIndex() - 1);
}

void CombatScene_GameManager::DelayFunction(Component* caller, float seconds, std::function<void()> action) {
  Start(DoFunction(caller, seconds, std::move(action)));
}

// The arguments are taken by value, because a coroutine outlives the call that starts it. The
// caller is held as a Ref, so that the action is skipped if he is gone after the wait.
Routine CombatScene_GameManager::DoFunction(Ref<Component> caller, float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  if (caller && action) caller->Guarded(action);
}

// True when the way is clear, that is, when nothing tagged Env lies between the two. The ray runs
// one unit above the line from a to b and is just as long, so scenery beyond b does not count.
bool CombatScene_GameManager::Invisible(const Object& a, const Object& b) const {
  const Vec3 way = b.Position() - a.Position();
  // Two objects in one place leave no direction to cast in, and count as clear.
  if (Normalized(way) == Vec3(0)) return true;
  const auto hits = Physics::RaycastAll(a.Position() + kChestHeight, Normalized(way), glm::length(way), sceneryLayers);
  return std::ranges::none_of(hits, [](const Collider* hit) { return hit->Owner().tag == Tag::Env; });
}

// The mask holds only b's layer and every hit is searched, so neither scenery on another layer nor
// a neighbour in front of b spoils the result.
bool CombatScene_GameManager::IsLookAt(const Object& a, const Object& b) {
  const Vec3 origin = a.Position() + kChestHeight;
  return std::ranges::any_of(
      Physics::RaycastAll(origin, Normalized(b.Position() - origin), kEndlessRay, LayerMask{1U << b.layer}),
      [&b](const Collider* hit) { return &hit->Owner() == &b; });
}

Vec2 CombatScene_GameManager::GenerateRandomPointInCircle(float radius) {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The root spreads the points evenly over the area instead of crowding them at the centre. With
  // a radius of 4, a draw of 0.25 gives a distance of 2, and the circle of radius 2 holds just a
  // quarter of the area.
  const float distance = radius * std::sqrt(Random::Range(0.0f, 1.0f));
  return distance * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace combat
