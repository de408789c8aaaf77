#pragma once

#include "home/daily/Dailytask.h"

namespace home {

// A mission. Its place in the list is its id; see Mission.h.
struct dailytask_tag {
  std::string task_name;
  float currentProgress = 0;  // the saved progress, as this visit found it
  float progressMax = 1;
  int rewardAmount = 0;  // tickets

  static void Describe(Schema<dailytask_tag>& schema) {
    FIELDS(schema, task_name, currentProgress, progressMax, rewardAmount);
  }
};

struct TicketChest {
  int tickets = 0;              // at which it is reached
  std::vector<int> currencies;  // ids, in the order in which they are paid and shown
  std::vector<float> amounts;

  static void Describe(Schema<TicketChest>& schema) { FIELDS(schema, tickets, currencies, amounts); }
};

// The daily missions, which are claimed for tickets, and the chests that the tickets reach. The stage and the wallet
// write the missions' progress; it is read here once a visit.
class DailyManagaer : public Component {
 public:
  static void Describe(Schema<DailyManagaer>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowDailyPopup() const;
  void CloseDailyPopup() const;
  void ClaimTicketReward(int id);
  void OnButtonClick(int index);

  // Sets a mission's number and key word in darker ink.
  static std::string HighlightIntegers(const std::string& text);
  static void MoveToBottom(Object& row) { row.MakeLastSibling(); }

  Ref<Object> dailyPopup;

  // The tabs.
  int selectedButtonIndex = -1;
  Asset<Picture> pressed, unPressed;
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Object>> missionType;
  std::vector<Ref<Text>> typeText;

  // The ticket bar; its lists are by chest id.
  Asset<Picture> defaultChess, claimed, unlocked;
  Ref<Slider> ticketSlider;
  std::vector<Ref<Image>> images;
  std::vector<float> positions{0.25f, 0.5f, 0.75f, 1};  // fractions of the bar
  Ref<Text> currentTickets;
  std::vector<Ref<Button>> ticketrewardButton;
  std::vector<Ref<Object>> aura;
  std::vector<TicketChest> chests;
  std::vector<Ref<Text>> chestContents;

  // The missions, by id.
  Asset<Picture> claimAbleTask, defaultTask;
  std::vector<Ref<Dailytask>> dailytask;
  std::vector<dailytask_tag> dailytask_Tags;

 private:
  void BeginDay() const;

  void BuildMission(int id);
  void ClaimMission(int id);

  void LayOutChests() const;
  void RefreshTickets();
  void ReachChests(int tickets);
  void RefreshChests() const;

  void ShowTab(int index, bool selected) const;
};

}  // namespace home
