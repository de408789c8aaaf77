/*
 * Gives developers shortcuts that unlock content, set currencies and hide the interface.
 * OnFirstFrame wires the buttons only when cheating is on, and the actions on the record, the
 * currencies and the canvases ask MayAct again each time. Unlocks change the record, save it and
 * reload the home world, while currency changes go through CurrencyManager without a reload.
 */
#include "devtools/TestMenu.h"

#include <charconv>

#include "core/MainData.h"
#include "core/SceneIndex.h"
#include "home/tutorial/TutorialStep.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"

namespace devtools {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kGift = 1e8f;
constexpr std::array kSpendable{Tag::Crystal, Tag::Silver, Tag::Essences, Tag::Runes};

bool MayAct() { return TutorialStep::IsThrough() && AdsCD::IsCheating(); }

// The flag comes as a pointer to member, so one loop serves weapons, zones, bases and gates alike.
template <class Row>
void SetInEveryRow(std::vector<Row>& rows, bool Row::*flag) {
  for (Row& row : rows) row.*flag = true;
}

void SaveAndReload() {
  Record().Save();
  TestMenu::ReloadHomeWorld();
}

// An empty text is 0.
std::optional<int> ParseWhole(std::string_view text) {
  int number = 0;
  if (text.empty()) return number;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a number that fits an int: "12a" stops at the 'a' and "99999999999" is
  // out of range, so both give nullopt.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

void TestMenu::Describe(Schema<TestMenu>& schema) {
  FIELDS(schema, showhideButton, testPanel, hideUI, mainUICanvas, currenciesCanvas, menu, originPos, isMenuVisible,
         setCurrenciesButton, currenciesAmount, isHide);
  METHODS(schema, UnlockWeapon, UnlockBase, UnlockGate, ResetCurrencies, AddCurrencies, Hide);
}

void TestMenu::OnFirstFrame() {
  // Taken before any slide, since ShowHideMenu works out both of its end positions from it.
  originPos = menu->AnchoredPosition();
  hideUI->SetActive(AdsCD::IsCheating());
  testPanel->SetActive(AdsCD::IsCheating());
  if (!AdsCD::IsCheating()) return;
  showhideButton->onClick.Add(this, [this] { ShowHideMenu(); });
  for (int id = 0; id < std::ssize(setCurrenciesButton); ++id) {
    // The button's index is captured by value and serves as the currency id.
    setCurrenciesButton[id]->onClick.Add(this, [this, id] { SetCurrency(id); });
  }
}

void TestMenu::ReloadHomeWorld() { Scenes::Load(kHomeScene); }

void TestMenu::ShowHideMenu() {
  isMenuVisible = !isMenuVisible;
  // Hidden is the mirror image in x: a menu resting at (200, 50) slides to (-200, 50).
  const Vec2 to{isMenuVisible ? originPos.x : -originPos.x, originPos.y};
  // Ends a slide still under way, so that two tweens do not both write the position.
  tween::CancelAll(*menu);
  tween::Drive(
      this, menu, to, kSlideSeconds, [this] { return menu->AnchoredPosition(); },
      [this](Vec2 position) { menu->SetAnchoredPosition(position); })
      .With(isMenuVisible ? Ease::InQuart : Ease::OutQuart);
}

void TestMenu::UnlockWeapon() const {
  if (!MayAct()) return;
  SetInEveryRow(Record().weapons, &Data::_Weapon::isUnlock);
  SaveAndReload();
}

void TestMenu::UnlockBase() const {
  if (!MayAct()) return;
  SetInEveryRow(Record().basezone, &Data::BaseZone::finish);
  SetInEveryRow(Record().bases, &Data::Base::isUnlock);
  SaveAndReload();
}

void TestMenu::UnlockGate() const {
  if (!MayAct()) return;
  SetInEveryRow(Record().gatezone, &Data::GateZone::finish);
  SetInEveryRow(Record().gates, &Data::_Gate::isUnlock);
  SaveAndReload();
}

void TestMenu::ResetCurrencies() const {
  if (!MayAct()) return;
  for (const int id : kSpendable) CurrencyManager::SetCurrenciesValue(id, 0);
}

void TestMenu::AddCurrencies() const {
  if (!MayAct()) return;
  for (const int id : kSpendable) CurrencyManager::AddCurrency(id, kGift);
}

void TestMenu::SetCurrency(int id) const {
  const std::optional<int> amount = ParseWhole(currenciesAmount.at(id)->text);
  // A text that is no number changes nothing, and a negative one counts as 0: "-5" sets 0.
  if (MayAct() && amount) CurrencyManager::SetCurrenciesValue(id, static_cast<float>(std::max(*amount, 0)));
}

void TestMenu::Hide() {
  if (!MayAct()) return;
  isHide = !isHide;
  mainUICanvas->alpha = currenciesCanvas->alpha = isHide ? 0 : 1;
}

}  // namespace devtools
