#pragma once

#include "core/Prelude.h"
#include "engine/animation/CameraBlender.h"
#include "engine/render/Camera.h"
#include "engine/render/Volume.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace home {

class PlayerSafeZone;

// Runs the home scene: which world is shown, where the camera looks, and whether the feature menu is offered.
class GameplayManager : public Component {
 public:
  static inline Ref<GameplayManager> instance;

  static void Describe(Schema<GameplayManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  // The walker is locked while the view is away from him. These do not nest: GoBack frees him whatever locked him.
  void LookAt(Object& obj);
  void GoBack();
  void TransitionCamera(Object& obj);

  void Traveling(int id);
  void SpawnDust(const Vec3& position);

  // Marks the bounty button while a bounty waits to be claimed.
  void CheckBounty();
  // The first sight of the bounty board ends the highlight and unlocks the rest of the feature menu.
  void EndFeatureHighlight();

  PlayerSafeZone& Walker() const;

  Ref<Camera> maincam;
  Ref<Object> player;
  Asset<Template> DustParticle;
  Ref<VirtualCamera> cam1;  // follows the walker
  Ref<VirtualCamera> cam2;  // points something out
  Ref<VirtualCamera> cam3;  // closes in on a portal
  Ref<CameraBlender> brain;
  Ref<Volume> volume;
  Ref<CanvasGroup> transitionScreen;

  Ref<Object> FeatureMenu;
  Ref<Button> DailyButton;
  Ref<Object> bountyNoti;
  Ref<Object> HighlightFetureMenu;
  Ref<CanvasGroup> HighlightFetureMenu_Canvas;

  // By world id.
  std::vector<Ref<Object>> world;
  std::vector<Vec3> spawnPos;
  std::vector<Asset<ColorAdjustments>> volumeProfiles;

 private:
  void CheckFeatureMenu();
  void EnterWorld(int id);
  void Arrive(int id);
  Tween FadeCover(float alpha);

  bool traveling_ = false;
};

}  // namespace home
