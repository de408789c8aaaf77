#include "core/LoadScene.h"

#include "core/MainData.h"

namespace core {

void LoadScene::OnFirstFrame() {
  asyncLoad = Scenes::LoadHeldBack(ChooseScene());
  tween::Number(this, 0, 1, time, [this](float fraction) { ShowProgress(fraction); }).Then([this] {
    Start(ShowNextScene());
  });
}

// Only after a frame, or the full bar would never be seen: the scene changes before the frame is drawn.
Routine LoadScene::ShowNextScene() {
  co_await NextFrame();
  asyncLoad->Allow();
}

// The home world follows the loader, and the combat scene, where a new player begins, follows that.
int LoadScene::ChooseScene() {
  if (Activity().finishTutorial == 1 && Activity().finishPrologue == 1) {
    Activity().isFinishTutorialGamePlay = true;
    Record().Save();
  }
  return Scenes::ActiveIndex() + (Activity().isFinishTutorialGamePlay ? 1 : 2);
}

void LoadScene::ShowProgress(float fraction) {
  loadingbar->fillAmount = fraction;
  percentage->text = FormatWhole(fraction * 100) + " %";
}

}  // namespace core
