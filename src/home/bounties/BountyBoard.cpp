/*
 * Fills the bounty rows from the saved gates and pays a bounty when its button is clicked. An open
 * gate goes from to be earned, through claimable, to cooling down; BountyManager runs the
 * cool-down and calls ShowState to refresh the row. The lists are read with at(), so bosses and
 * bossSlots need maxboss entries, and sizeScale one for each open gate.
 */
#include "home/bounties/BountyBoard.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr Color kSilhouette{0, 0, 0, 1};

Data::_Gate& RowOfGate(int gate) { return Data::RowOf(Record().gates, gate); }
bool IsClaimable(const Data::_Gate& row) { return row.isUnlock && row.canClaim && !row.haveClaim; }

}  // namespace

void BountyBoard::OnCreate() {
  instance = this;
  for (int gate = 0; gate < maxboss; ++gate) {
    bossSlots.at(gate)->claimButton->onClick.Add(this, [this, gate] { Claim(gate); });
  }
}

void BountyBoard::OnEnable() {
  GameplayManager::instance->EndFeatureHighlight();
  for (int gate = 0; gate < maxboss; ++gate) FillSlot(gate);
}

void BountyBoard::FillSlot(int gate) const {
  const Bosses& boss = bosses.at(gate);
  const BossSlot& slot = *bossSlots.at(gate);
  const bool open = RowOfGate(gate).isUnlock;
  slot.bossicon->sprite = boss.bossicon;
  slot.bossicon->color = open ? kWhite : kSilhouette;
  slot.bossicon->Owner().SetLocalScale(open ? sizeScale.at(gate) : 1);
  slot.bossname->text = open ? boss.name : "???";
  slot.reward_silver->text = std::to_string(boss.silver_amount);
  slot.reward_runes->text = std::to_string(boss.runes_amount);
  slot.rewardcontent->SetActive(open);
  slot.announcement->SetActive(!open);
  ShowState(gate);
}

// An open gate shows one of three things: what is to be earned, the claim button or the countdown.
// haveClaim outranks canClaim, which stays set during the cool-down. A locked gate shows none of
// them.
void BountyBoard::ShowState(int gate) const {
  // BountyManager calls this for every claimed gate, and there may be more gates than slots.
  if (gate >= maxboss) return;
  const Data::_Gate& row = RowOfGate(gate);
  const BossSlot& slot = *bossSlots.at(gate);
  slot.defeatboss->SetActive(row.isUnlock && !row.canClaim && !row.haveClaim);
  slot.claimButton->Owner().SetActive(IsClaimable(row));
  slot.countdown_text->Owner().SetActive(row.isUnlock && row.haveClaim);
  slot.countdown_text->text = WorldTimeAPI::FormatTimeHHMMSS(row.claimTime);
}

void BountyBoard::Claim(int gate) const {
  Data::_Gate& row = RowOfGate(gate);
  // Once haveClaim is set, a further click stops here and pays nothing until the cool-down has
  // ended and the bounty is earned again.
  if (!IsClaimable(row)) return;
  Analytics::Send(fmt::format("Bounty_Claim_{}", gate + 1));
  row.haveClaim = true;  // first, so that the payment saves it
  row.haveReward = false;

  const auto silver = static_cast<float>(bosses.at(gate).silver_amount);
  const auto runes = static_cast<float>(bosses.at(gate).runes_amount);
  CurrencyManager::AddCurrency(Tag::Silver, silver);
  CurrencyManager::AddCurrency(Tag::Runes, runes);

  // Swaps the button for the countdown at once, without waiting for the next tick.
  ShowState(gate);
  GameplayManager::instance->CheckBounty();
  AudioManager::instance->PlayUISound("LevelUp");
  UIManager::instance->ActivateCurrenciesInOrder({Tag::Silver, Tag::Runes}, {silver, runes});
}

}  // namespace home
