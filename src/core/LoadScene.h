#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

// The first screen: it loads the scene that this player starts in behind a bar that fills in a set time.
class LoadScene : public Component {
 public:
  static void Describe(Schema<LoadScene>& schema) { FIELDS(schema, loadingbar, time, percentage); }
  void OnFirstFrame() override;

  Ref<Image> loadingbar;
  float time = 0;  // seconds
  Ref<Text> percentage;

 private:
  static int ChooseScene();
  void ShowProgress(float fraction);
  Routine ShowNextScene();

  std::shared_ptr<Scenes::Loading> asyncLoad;
};

}  // namespace core
