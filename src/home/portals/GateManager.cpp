#include "home/portals/GateManager.h"

#include "core/MainData.h"
#include "home/plots/ZoneManager.h"

namespace home {

void GateManager::OnFirstFrame() {
  CompleteRows();
  for (std::size_t i = 0; i < gates.size(); ++i) {
    if (Record().gates[i].isUnlock) gates[i]->Owner().SetActive(true);
  }
  if (Activity().finishPrologue == 0) gates.front()->Owner().SetActive(false);

  // The arch comes with this world's last portal, but it stays barred until the zone before it is filled.
  constexpr int kLast = UnlockGate::kCrossingId;
  UnlockGate& crossing = *ZoneManager::instance->unlockgate.at(kLast);
  if (Record().gates.at(kLast).isUnlock) crossing.finalGate->SetActive(true);
  if (Data::RowOf(Record().gatezone, kLast).finish) crossing.ShowCrossingOpen();
}

void GateManager::CompleteRows() const {
  std::vector<Data::_Gate>& rows = Record().gates;
  bool changed = rows.size() < gates.size();
  Data::GrowTo(rows, gates.size());
  for (std::size_t i = 0; i < gates.size(); ++i) {
    // A filled zone is gone, so nothing else could open the portal behind it.
    const bool earned = i == 0 || Data::RowOf(Record().gatezone, i - 1).finish;
    if (earned && !rows[i].isUnlock) rows[i].isUnlock = changed = true;
  }
  if (changed) Record().Save();  // a stage marks its win in these rows, even if the record is read anew before it
}

}  // namespace home
