#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace home {

// The home world's interface: its panels by name, the toast, the top bar's counters and the two reward popups.
class UIManager : public Component {
 public:
  using Icons = std::vector<Ref<Object>>;

  // Places in `currencies` and `currenciesAmount_text`.
  static constexpr int kEssencesGroup = 0;
  static constexpr int kRunesGroup = 1;

  static inline Ref<UIManager> instance;

  static void Describe(Schema<UIManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  // A panel's first child fades in and its second grows.
  void ShowUIElement(const std::string& elementName);
  void HideUIElement(const std::string& elementName);
  void UpdateUIText(const std::string& elementName, const std::string& newText, const std::string& ic);

  // A toast; dropped while another is showing.
  void ShowPopup(const std::string& message);

  // Whether the wallet holds that much. If not, the player is told.
  static bool CheckSilver(float price);
  static bool CheckCrystal(float price);

  // Both end a count that the counter is still running. A currency without a counter is passed over.
  void UpdateCurrencyUIText(int currenciesID, float amount);
  void CountCurrency(int currenciesID, float from, float to, float seconds);
  void UpdateCurrenciesText();

  // The claim-reward popup: currency ids, and the amount gained of each.
  void ActivateCurrenciesInOrder(const std::vector<int>& activationOrder, const std::vector<float>& amount);
  void HideClaimReward();

  void CloseBattleRewardPopup();
  void BattleRewardClaimAnimate(const Icons& icons, Object& targetUI, int type);

  // The icons burst from the middle of their parent and home in on the target.
  void AnimateIcons(const Icons& icons, Object& targetUI);

  // Shows the object, growing from nothing with a little overshoot.
  Tween PopIn(Object& object, float seconds);

  std::vector<Ref<Object>> uiElements;

  Ref<Rect> popupWarning;
  Ref<Text> popupmessage;

  std::vector<Ref<Text>> currenciesText;  // by currency id
  Ref<Text> gemText, silverText;
  Icons SilverIcon, EssenciesIcon, RunesIcon;

  Ref<Object> BattleRewardPopup;
  Ref<Button> ClaimBattleReward;
  Ref<Text> distance;
  Ref<Slider> distanceTracking;
  Ref<Object> bestTag;
  Ref<Text> enemiesAmount;
  std::vector<Ref<Object>> currencies;
  std::vector<Ref<Text>> currenciesAmount_text;

  Ref<Object> ClaimRewardPopup;
  Ref<Object> continueText;
  std::vector<Ref<Object>> currenciesTypes;  // by currency id, each with a ClaimRewardIcon
  float scaleDuration = 0.5f;                // seconds
  float delayBetweenCurrencies = 0.2f;       // seconds
  Ref<Button> hideClaimRewardPopup;

 private:
  // Why content may not open or close an element of that name.
  std::optional<std::string> NotAnElement(const std::string& elementName) const;
  Object* FindElement(const std::string& elementName) const;
  Text* FindText(const std::string& elementName) const;
  Text* StopCounter(int currenciesID) const;

  Tween FadeToast(float alpha);
  Tween RaiseToast(float height, float seconds);

  Routine ListRewards(std::vector<int> activationOrder, std::vector<float> amount);
  void HomeIn(Object& icon, Ref<Object> targetUI);

  std::map<std::string, Ref<Object>> uiElementDictionary;
  Vec2 toastRest_{0};
  RoutineHandle listing_;
};

}  // namespace home
