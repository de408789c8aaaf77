#pragma once

#include <array>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "home/tutorial/TutorialGuide.h"

namespace home {

// A new player's script in the home world. It starts each step; whatever the step asks him to use ends it.
// The earned-item popup and the lamp sequence are in Prologue.cpp.
class Tutorials : public Component {
 public:
  static inline Ref<Tutorials> instance;

  static void Describe(Schema<Tutorials>& schema);
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  // What the player should now tap (it has a Button) or else walk to; null while nothing of the kind is asked of him.
  Ref<Object> Target() const;

  // Starts that TutorialStep; any other number does nothing.
  void RunTaskFunction(int step);
  void Spawn();
  void GatherResource();
  void LightUp();
  void ToBattle();
  void Sell();
  void UpgradePopup();
  void UpgradeLight();
  void CoreLoop();
  void ToBattle2();
  void UnlockFirstBaseTutorial();
  void UpgradeFirstWeaponTutorial();

  // The walker is moving.
  void Hide();
  void HideUpgrade();
  void Anounce(int type);
  void DoFunction(float seconds, std::function<void()> action);

  void UnlockChest(int chestid) { unlocked.at(chestid) = true; }
  void ShowProlougeProps(int id);
  void CloseProlougeProps();
  void UnlockCheck();
  void ShowLightUp();

  int maxTask = 0;
  Ref<TutorialGuide> guide;

  // What the script brings into the world.
  Ref<Object> prologuePos;
  std::vector<Ref<Object>> chest;
  Ref<Object> lampZone;
  Ref<Object> sellTower, sellZone, Gate1, UpgradeZone;
  Ref<Object> unlockbase_1, base1;
  std::vector<Ref<Object>> laterPlots;  // they would swallow the silver that the lessons need
  Ref<Object> carriedLamp;
  std::vector<Ref<Object>> carriedFire;

  // And onto the screen.
  Ref<CanvasGroup> currenciesCanvas;
  Ref<Object> gameplayTipsButton;
  Ref<CanvasGroup> prologuePopupCanvas, dragtomoveCanvas, upgradeLightPanelCanvas;
  Ref<Text> prologuePopupText;
  Ref<Object> coreLoopButton;
  bool canHide = false;  // the hint to move has been seen

  // The earned-item popup.
  std::array<bool, 2> unlocked{};                         // by chest
  std::vector<Ref<Object>> prolougeProps, propsCaptions;  // by item id
  Ref<Object> targetprops;
  Ref<CanvasGroup> earnedPopupCanvas, propsRenderTextureUICanvas;
  Ref<Object> propscamera, closeButton;
  Ref<Object> showlightTime, fire;
  Ref<Text> lightTime_Text;
  bool isComplete = false;  // the lamp is lit

 private:
  static constexpr int kAxe = 0;  // item ids
  static constexpr int kLamp = 1;

  void ShowWhatIsEarned();
  void Resume();
  void PutMoveHintAway();
  void EndMoveStep();
  Routine PresentChests();
  Routine PresentFlame();
  Routine PresentStatZone();
  Routine PresentWeaponZone();

  Tween FadeIn(CanvasGroup& group, float seconds);
  void FadeOut(CanvasGroup& group, float seconds);  // and switches it off

  void HandOver(int id);
  void KindleCarriedLamp(bool lit);
  Routine PresentItem(int id);
  Routine PlayLampSequence();
  void PutOnStand(int id);
  void TurnItem();
  Tween ShowPicture();
  void PutPopupAway();

  Tween spinPropId;
  int itemsSeen_ = 0;
  bool closing_ = false;  // the popup is fading out
};

}  // namespace home
