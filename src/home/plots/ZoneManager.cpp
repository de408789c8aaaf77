/*
 * Copies saved rows onto plots and portal zones by index, so both lists must keep the order of the
 * record.
 */
#include "home/plots/ZoneManager.h"

#include "core/MainData.h"

namespace home {

void ZoneManager::Describe(Schema<ZoneManager>& schema) { FIELDS(schema, unlockzone, unlockgate); }

void ZoneManager::OnFirstFrame() {
  for (std::size_t i = 0; i < unlockzone.size(); ++i) {
    const Data::BaseZone& row = Data::RowOf(Record().basezone, i);
    UnlockBase& plot = *unlockzone[i];
    plot.finish = row.finish;
    // A finished plot is about to destroy itself, so its requirement and progress are not needed.
    if (row.finish) continue;
    plot.require = row.require;
    plot.progress = row.progress;
  }
  for (std::size_t i = 0; i < unlockgate.size(); ++i) unlockgate[i]->finish = Data::RowOf(Record().gatezone, i).finish;
}

}  // namespace home
