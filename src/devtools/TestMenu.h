#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"

namespace devtools {

// The sliding menu of shortcuts that the home world shows in developer mode. None of its actions does anything
// before the prologue and the tutorial are finished.
class TestMenu : public Component {
 public:
  static void Describe(Schema<TestMenu>& schema);
  void OnFirstFrame() override;

  static void ReloadHomeWorld();

  void ShowHideMenu();

  void UnlockWeapon() const;
  void UnlockBase() const;
  void UnlockGate() const;
  void ResetCurrencies() const;
  void AddCurrencies() const;
  void SetCurrency(int id) const;  // to the number in its field
  void Hide();

  Ref<Button> showhideButton;
  Ref<Object> testPanel, hideUI;
  Ref<CanvasGroup> mainUICanvas, currenciesCanvas;
  Ref<Rect> menu;
  Vec2 originPos{0};
  bool isMenuVisible = true;
  std::vector<Ref<Button>> setCurrenciesButton;  // by currency id
  std::vector<Ref<InputField>> currenciesAmount;
  bool isHide = false;
};

}  // namespace devtools
