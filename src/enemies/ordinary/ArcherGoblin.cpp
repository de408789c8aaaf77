#include "enemies/ordinary/ArcherGoblin.h"

namespace {

constexpr float kArrowSpeed = 10;

}  // namespace

void ArcherGoblin::OnFrame() {
  RangedEnemy::OnFrame();
  if (!isAttack || isDead()) ShowDraw(false);  // a draw that was cut short has no release
}

void ArcherGoblin::Attack() {
  RangedEnemy::Attack();
  ShowDraw(true);
}

void ArcherGoblin::RangeAttack() {
  ShowDraw(false);
  Aim("Prefabs/Bullets/ArcherGoblin_Arrow", kArrowSpeed).Fire();
}

void ArcherGoblin::ShowDraw(bool shown) {
  Arrow->SetActive(shown);
  ChargingVFX->SetActive(shown);
}
