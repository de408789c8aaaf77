/*
 * Counts taps, each of which restarts a short countdown; if it runs out, the count returns to
 * zero. Enough taps in a row open the form, and Submit turns on cheating when the text matches.
 */
#include "devtools/DeveloperMode.h"

#include "devtools/TestMenu.h"
#include "services/DeveloperCode.h"
#include "services/ads/AdsCD.h"

namespace devtools {

namespace {

constexpr int kTapsToOpen = 20;

}  // namespace

void DeveloperMode::Describe(Schema<DeveloperMode>& schema) {
  FIELDS(schema, maxCountdownTime, currentCountdown, clickCount, isCountingDown, form, keyInputField);
  METHODS(schema, HandleClick, Submit);
}

void DeveloperMode::OnDisable() {
  form->SetActive(false);
  ResetAll();
}

void DeveloperMode::HandleClick() {
  // Taps 1 to 19 restart the countdown; the 20th goes on to open the form with an empty field.
  if (++clickCount < kTapsToOpen) return StartCountdown();
  ResetAll();
  keyInputField->text.clear();
  form->SetActive(true);
}

void DeveloperMode::Submit() const {
  if (!Check(keyInputField->text)) return;
  AdsCD::instance->Cheating = true;
  TestMenu::ReloadHomeWorld();
}

void DeveloperMode::StartCountdown() {
  countdown_.Stop();
  countdown_ = Start(CountDown());
}

void DeveloperMode::ResetAll() {
  countdown_.Stop();
  isCountingDown = false;
  currentCountdown = 0;
  clickCount = 0;
}

bool DeveloperMode::Check(std::string_view input) { return DeveloperCode::Matches(input); }

Routine DeveloperMode::CountDown() {
  isCountingDown = true;
  // With 0.25 seconds and frames of 0.1, this goes 0.15, 0.05, -0.05 and ends on the third frame.
  for (currentCountdown = maxCountdownTime; currentCountdown > 0; currentCountdown -= Time::Delta()) {
    co_await NextFrame();
  }
  ResetAll();
}

}  // namespace devtools
