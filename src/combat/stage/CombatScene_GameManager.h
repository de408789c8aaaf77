#pragma once

#include "core/MainData.h"
#include "core/Prelude.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/CameraBlender.h"
#include "engine/animation/TargetGroup.h"
#include "engine/render/Volume.h"

namespace combat {

class Enemy;
class Map;

enum class CombatSceneState { Safezone, Battle, BossFighting, EndGame };

// Runs a stage from its loading to the way home, and offers the small services that everything in it uses.
// Loading and the intro camera are in StageLoading.cpp.
class CombatScene_GameManager : public Component {
 public:
  static constexpr int kTutorialStage = 999;
  static constexpr std::size_t kBossCameraSlot = 1;  // of targetGroup

  static inline Ref<CombatScene_GameManager> Instance;

  static void Describe(Schema<CombatScene_GameManager>& schema);
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void PlayLevel(int id);

  // The saved row of this stage's gate; null for the tutorial and the showcase stages, which have none.
  Data::_Gate* GateRow() const;

  // --- Light, in seconds ---
  float currentLightTime() const { return _currentLightTime; }
  void SetCurrentLightTime(float seconds);
  void SetLightDuration(float seconds);
  void BonusLightDuration(float seconds) { SetCurrentLightTime(_currentLightTime + seconds); }

  // --- Endings ---
  void WinGame();
  void EndGame();      // the light has run out
  void CloseStage();   // how every ending begins
  void FadeToBlack();  // how every ending but the win goes on; it leads home
  void BackToSafeZone();

  // --- Services ---

  // Calls `action` after that much game time, whether or not `caller` is active by then, unless it is gone.
  void DelayFunction(Component* caller, float seconds, std::function<void()> action);

  // Whether the line between the two is clear of scenery. Meant, whatever the name says: true when b can be seen from
  // a; the name is what callers have always used.
  bool Invisible(const Object& a, const Object& b) const;

  // Whether a ray from a's chest to b's feet meets b; scenery does not block it.
  static bool IsLookAt(const Object& a, const Object& b);

  static Vec2 GenerateRandomPointInCircle(float radius);

  Ref<Object> GateEnd;
  Ref<VirtualCamera> virtualCamera;
  Ref<VirtualCamera> virtualCameraLookBoss;
  Ref<VirtualCamera> virtualCameraLookPlayer;
  Ref<CameraBlender> cameraBrain;
  Ref<Object> joystickObject;
  Ref<TargetGroup> targetGroup;
  Ref<Volume> deadEffect;
  Ref<Object> gpuInstancerManager;
  LayerMask sceneryLayers;  // where the things tagged "Env" are

  CombatSceneState State = CombatSceneState::Safezone;
  int IdMap = 0;
  bool marketingMap = false;
  bool isInBossZone = false;
  float lightDuration = 0;
  Ref<Map> currentMap;
  std::vector<Ref<Enemy>> enemies;

 private:
  static Routine DoFunction(Ref<Component> caller, float seconds, std::function<void()> action);

  void Subscribe();
  void CullEnemies();
  void DrainLight();
  void FrameTheArena();
  void RaiseExitGate(class BasePopUp& popup);
  void LeaveForHome();

  void PlayerOutOfSpace();
  void PlayerGoIntoBossZone();
  void BossDie();
  void GetEssences(int amount);
  void GetRunes(int amount);
  void GetChestIngame();

  Routine LoadTutorialMap();
  Routine LoadFirstMap();
  Routine LoadBuiltInMap(std::string path);
  Routine LoadMap(std::string mapname);
  void PlaceMap(std::unique_ptr<Object> built);
  void GiveUpLoading();
  void LoadMapDone();
  Routine ZoomCamera();
  void ShowThrough(const VirtualCamera* camera);
  void ShowControls(bool shown);

  float _currentLightTime = 0;
  float arenaFraming_ = 0;  // from the stage's framing at 0 to the arena's at 1
  bool leaving_ = false;
};

// Short for the stage manager, and for the stage's sound player.
inline CombatScene_GameManager& Stage() { return *CombatScene_GameManager::Instance; }
inline void PlaySound(SoundTag sound) { Halvik::Common::SoundManager::Instance->PlaySFX(sound); }

}  // namespace combat
