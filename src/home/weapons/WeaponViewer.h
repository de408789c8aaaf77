#pragma once

#include "core/Prelude.h"
#include "engine/ui/CanvasGroup.h"

namespace home {

// The turning models that the weapon screen shows, and the reveal of a weapon just bought.
class WeaponViewer : public Component {
 public:
  static inline Ref<WeaponViewer> instance;

  static void Describe(Schema<WeaponViewer>& schema);
  void OnCreate() override { KeepFirstInScene(instance, this); }
  void OnFirstFrame() override;

  void ShowOnly(int weaponID) const;
  void Spin(bool state);

  // Open and close the reveal.
  void UnlockWeapon();
  void Hide();

  std::vector<Ref<Object>> weapons;  // by weapon id
  Ref<Object> aura;
  Ref<Object> unlockWeaponPanel;
  Ref<Object> weaponViewer;  // the part of the reveal that grows
  Ref<CanvasGroup> nextButton;
  bool canClick = false;
};

}  // namespace home
