// Trades that are cut short, by a kill or by a disk that takes no more. Every trade swaps one thing for another of the
// same worth in silver, so the worth of the whole record must come through unchanged.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Processes.h"
#include "Runs.h"
#include "Sandbox.h"
#include "engine/ui/Ui.h"
#include "home/bounties/BountyBoard.h"
#include "home/claim/ClaimSilver.h"
#include "home/daily/DailyManagaer.h"
#include "home/player/Player.h"
#include "home/plots/UnlockBase.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/SavedGames.h"

namespace faults {

using namespace playtest;

namespace {

using namespace std::chrono_literals;

// Slow enough for the writer to store nearly every frame, as it does in real time.
constexpr auto kFramePause = 1ms;

struct Trade {
  const char* name;
  void (*prepare)(Driver&);  // up to the last frame before anything changes hands
  int frames;                // from there to a little after its end
};

void StandOn(const char* area) { Player::instance->Owner().SetPosition(Driver::At(area).Position()); }

void Open(Driver& driver, const char* button) {
  driver.Tap(button);
  driver.Play(0.8f);
}

// The finger lifts in the next frame.
void Press(Driver& driver, const Object& button) {
  const Reach reach = Use<Ui>().FindReach(button);
  Require(static_cast<bool>(reach), button.Path() + " cannot be tapped");
  driver.Device().Post({PlatformEvent::Kind::PointerDown, reach.pixel});
  driver.Step();
  driver.Device().Post({PlatformEvent::Kind::PointerUp, reach.pixel});
}

DailyManagaer& Daily() { return *Driver::At("DailyManager").Get<DailyManagaer>(); }
BountyBoard& Bounties() { return *Driver::At("Canvas/BountyBoard").Get<BountyBoard>(); }

void ClaimForCrystal(Driver& driver) {
  Open(driver, "Canvas/SilverButton");
  Press(driver, Driver::At("Canvas/SilverClaim//Pay"));
}

void ClaimBounty(Driver& driver) {
  Open(driver, "Canvas/FeatureMenu/BountyButton");
  Press(driver, Bounties().bossSlots.at(0)->claimButton->Owner());
}

void ClaimDailyChest(Driver& driver) {
  Open(driver, "Canvas/FeatureMenu/BountyButton");  // the first look at the bounties unlocks the missions
  Open(driver, "Canvas/BountyBoard/Window/Close");
  Open(driver, "Canvas/FeatureMenu/DailyButton");
  Press(driver, Daily().ticketrewardButton.at(0)->Owner());
}

const std::array kTrades{
    Trade{"selling essences", [](Driver&) { StandOn("//SellEssences"); }, 8},
    Trade{"selling runes", [](Driver&) { StandOn("//SellRunes"); }, 8},
    Trade{"paying a plot", [](Driver&) { StandOn("//Plot1"); }, 210},
    Trade{"claiming silver for crystal", ClaimForCrystal, 4},
    Trade{"claiming a bounty", ClaimBounty, 4},
    Trade{"claiming a daily chest", ClaimDailyChest, 4},
};

Data::MainData TradersRecord() {
  Data::MainData record = SavedGames::Veteran(2);
  record.playerActivity.haverating = 1;
  record.playerActivity.firstPlay = 2;
  record.playerActivity.ticket = 10;
  record.ticketRewards = {{.canClaim = true}};
  record.playerActivity.date = "2030-01-05 10:00:00";
  return record;
}

// What the game pays and asks, as found in its home world.
class Prices {
 public:
  Prices() {
    Sandbox game;
    SavedGames::Store(game.DataFolder(), TradersRecord());
    game.Launch();
    game.AwaitScene(Sandbox::kHome);
    game.driver->Play(1);
    rates_[Tag::Silver] = 1;
    rates_[Tag::Essences] = CurrencyManager::instance->essencesValue;
    rates_[Tag::Runes] = CurrencyManager::instance->runesValue;
    rates_[Tag::Crystal] = 1.0 * ClaimSilver::instance->RewardAmount / ClaimSilver::instance->requireCrystal;
    bounty_ = Bounties().bosses.at(0).silver_amount + Bounties().bosses.at(0).runes_amount * rates_[Tag::Runes];
    const auto& chest = Daily().chests.at(0);
    for (std::size_t i = 0; i < chest.currencies.size(); ++i)
      chest_ += chest.amounts.at(i) * rates_.at(chest.currencies[i]);
    plot_ = Driver::At("//Plot1").Get<UnlockBase>()->maxrequire;
  }

  double WorthOf(Data::MainData record) const {
    double worth = 0;
    for (const auto& [currency, rate] : rates_) worth += Data::RowOf(record.currencies, currency).amount * rate;
    if (const Data::BaseZone& plot = Data::RowOf(record.basezone, 1); plot.progress > 0) worth += plot_ - plot.require;
    if (!record.gates.at(0).haveClaim) worth += bounty_;
    if (!record.ticketRewards.at(0).hadClaim) worth += chest_;
    return worth;
  }

  void RequireSameWorth(const Data::MainData& record) const {
    const double made = WorthOf(record) - WorthOf(TradersRecord());
    Require(std::abs(made) < 0.5, fmt::format("{:+} silver came of nothing", made));
  }

 private:
  std::map<int, double> rates_;  // by currency
  double bounty_ = 0;
  double chest_ = 0;
  int plot_ = 0;
};

const Prices& ThePrices() {
  static const Prices prices;
  return prices;
}

float SilverOf(const Data::MainData& record) { return record.currencies.at(Tag::Silver).amount; }

void ComeHome(Sandbox& game) {
  game.Launch();
  game.AwaitScene(Sandbox::kHome);
  game.driver->Play(1);
}

// Any frame's end may be the one that the disk is left with.
void PlayFrame(Sandbox& game) {
  game.driver->Step();
  ThePrices().RequireSameWorth(Data::MainData::FromJson(Data::MainData::LoadData()));
  std::this_thread::sleep_for(kFramePause);
}

// Starts the game again, which must find its save whole.
Data::MainData Reload(Sandbox& game) {
  game.Launch();
  game.CheckLog(LogLevel::Error);
  ThePrices().RequireSameWorth(Record());
  return Record();
}

void FillDisk(rlim_t roomInBytes) {
  std::signal(SIGXFSZ, SIG_IGN);  // so that a write just fails, as on a full disk
  const rlimit limit{roomInBytes, RLIM_INFINITY};
  Require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "cannot limit the size of files");
}

// Root too is to be bound by a folder's permissions.
void GiveUpOverridingPermissions() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
  syscall(SYS_capget, &header, rights.data());
  rights[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
  Require(syscall(SYS_capset, &header, rights.data()) == 0, "cannot give up root's rights");
}

}  // namespace

void KillDuringTrade(Trial& trial) {
  constexpr int kLatestMicroseconds = 3000;
  ThePrices();
  const Trade& trade = kTrades[trial.number % kTrades.size()];
  Sandbox game;
  SavedGames::Store(game.DataFolder(), TradersRecord());
  const int lastFrame = trial.Below(trade.frames);
  const int microseconds = trial.Below(kLatestMicroseconds);
  const int status = StatusOf([&] {
    ComeHome(game);
    trade.prepare(*game.driver);
    for (int frame = 0; frame < lastFrame; ++frame) PlayFrame(game);
    for (KillAfter(microseconds);;) PlayFrame(game);
  });
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, fmt::format("{} went wrong; see above", trade.name));

  const auto isHalfWritten = [](const std::filesystem::path& file) { return file.extension() == ".tmp"; };
  if (std::ranges::any_of(std::filesystem::directory_iterator(game.DataFolder()), isHalfWritten)) {
    trial.Reached("killed in the middle of a write");
  }
  const bool traded = SilverOf(Reload(game)) != SilverOf(TradersRecord());
  trial.Reached(fmt::format("{}: silver had {} hands", trade.name, traded ? "changed" : "not yet changed"));
}

// The disk fails after one trade has been saved. The next is played all the same, and only that one is lost.
void TradeOnBadDisk(Trial& trial) {
  namespace fs = std::filesystem;
  ThePrices();
  const bool full = trial.number % 2 == 0;
  const std::size_t first = trial.Below(kTrades.size());
  Sandbox game;
  SavedGames::Store(game.DataFolder(), TradersRecord());
  const auto play = [&](const Trade& trade) {
    trade.prepare(*game.driver);
    for (int frame = 0; frame < trade.frames; ++frame) PlayFrame(game);
  };
  ComeHome(game);
  play(kTrades[first]);
  const float saved = SilverOf(Record());
  game.driver.reset();
  game.CheckLog(LogLevel::Error);

  const rlim_t room = trial.Below(fs::file_size(game.DataFolder() / "preferences.json") / 2);
  const int status = StatusOf([&] {
    full ? FillDisk(room) : GiveUpOverridingPermissions();
    if (!full) fs::permissions(game.DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    ComeHome(game);
    play(kTrades[(first + 1) % kTrades.size()]);
    Require(SilverOf(Record()) != saved, "the trade did not take place");
    game.driver.reset();
    Require(game.CheckLog(LogLevel::Exception) == LogLevel::Error, "the failed save was not logged");
  });
  fs::permissions(game.DataFolder(), fs::perms::owner_all);
  Require(status == 0, "the game did not play on with a bad disk");
  Require(SilverOf(Reload(game)) == saved, "what had been saved was lost");
  trial.Reached(full ? "full disk" : "unwritable folder");
}

}  // namespace faults
