/*
 * Shows signs where bases are still to be built. It judges by Bases::isUnlock, so BaseManager must
 * have copied the saved state before OnFirstFrame runs here.
 */
#include "home/plots/BaseSign.h"

#include "home/plots/BaseManager.h"

namespace home {

namespace {

constexpr float kShrinkSeconds = 0.25f;

bool IsBuilt(std::size_t base) { return BaseManager::instance->allbase.at(base)->isUnlock; }

}  // namespace

void BaseSign::OnFirstFrame() {
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (IsBuilt(i)) signs[i]->SetActive(false);
  }
  // Overrules the loop for the second sign: hidden with neither base built, shown with just the
  // first, hidden once the second stands.
  signs.at(1)->SetActive(IsBuilt(0) && !IsBuilt(1));
}

void BaseSign::DisableSign(int numb) {
  if (numb < 0 || numb >= std::ssize(signs)) return;
  const Ref<Object> sign = signs[numb];
  tween::Scale(this, *sign, 0, kShrinkSeconds).Then([sign] { sign->SetActive(false); });
}

void BaseSign::ShowSecondSign() { signs.at(1)->SetActive(!IsBuilt(1)); }

}  // namespace home
