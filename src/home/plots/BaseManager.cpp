/*
 * Restores the built bases at the start: a row whose plot is paid is raised to unlocked and saved,
 * then the unlocked bases are shown complete.
 */
#include "home/plots/BaseManager.h"

#include "core/MainData.h"

namespace home {

void BaseManager::OnFirstFrame() {
  for (std::size_t i = 0; i < allbase.size(); ++i) {
    Data::Base& row = Data::RowOf(Record().bases, i);
    if (!row.isUnlock && Data::RowOf(Record().basezone, i).finish) {  // paid, but the game ended during the reveal
      row.isUnlock = true;
      Record().Save();
    }
    Bases& base = *allbase[i];
    // Copied for locked bases too, because BaseSign reads it there.
    base.isUnlock = row.isUnlock;
    if (!base.isUnlock) continue;
    base.Owner().SetActive(true);
    base.UnlockCheck();
  }
}

}  // namespace home
