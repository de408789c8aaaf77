/*
 * Times the home scene while a plot is being paid: the player is put on the plot, and the figures
 * cover the frames from its first progress until it is finished.
 */
#include "Figures.h"
#include "Session.h"
#include "home/player/Player.h"
#include "home/plots/UnlockBase.h"

namespace bench {

void MeasurePayingPlot() {
  Session session(SavedGames::Veteran(4));
  session.AwaitHome();
  const UnlockBase& plot = *Driver::At("//Plot3").Get<UnlockBase>();
  Player::instance->Owner().SetPosition(plot.Position());
  session.PlayUntil([&] { return plot.progress > 0; });
  // Drops what was gathered before the payment began.
  session.driver.TakeStats();
  session.PlayUntil([&] { return plot.finish; });
  const DriverStats stats = session.driver.TakeStats();
  Print("home, paying a plot: logic, mean", stats.logicMeanMs, "ms", "0.5");
  Print("home, paying a plot: logic, 99th percentile", stats.logicP99Ms, "ms");
}

}  // namespace bench
