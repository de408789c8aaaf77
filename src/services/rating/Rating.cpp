#include "services/rating/Rating.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "engine/platform/Preferences.h"
#include "services/FeedbackTransport.h"
#include "services/Json.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace services {

namespace {

constexpr const char* kFormField = "msyim.9411698900";

// Feedback that has not been delivered yet, oldest first, as a JSON list of texts. The player is asked only once, so
// what was typed stays here until the form has taken it, and each start sends it again.
constexpr const char* kUndelivered = "UndeliveredFeedback";

std::vector<std::string> Undelivered() {
  const nlohmann::json kept = nlohmann::json::parse(Preferences::GetString(kUndelivered), nullptr, false);
  std::vector<std::string> texts;
  if (!kept.is_array()) return texts;
  for (const nlohmann::json& text : kept) {
    if (text.is_string()) texts.push_back(text.get<std::string>());
  }
  return texts;
}

void KeepUndelivered(const std::vector<std::string>& texts) {
  if (texts.empty()) {
    Preferences::Delete(kUndelivered);
  } else {
    Preferences::SetString(kUndelivered, ToJsonText(texts));
  }
  Preferences::Flush();
}

// Returns the text as it is kept, which is what is sent.
std::string Keep(const std::string& feedback) {
  std::vector<std::string> texts = Undelivered();
  texts.push_back(feedback);
  KeepUndelivered(texts);
  return Undelivered().back();
}

void Forget(const std::string& feedback) {
  std::vector<std::string> texts = Undelivered();
  if (const auto kept = std::ranges::find(texts, feedback); kept != texts.end()) texts.erase(kept);
  KeepUndelivered(texts);
}

// The answer goes to a component that outlives the scene, so that it is heard wherever the player has gone.
void Post(const std::string& feedback) {
  FeedbackTransport::Send(AdsCD::instance, kFormField, feedback, [feedback](const std::string& error) {
    if (error.empty()) {
      Log::Info("Form upload complete!");
      Forget(feedback);
    } else {
      Log::Error("The feedback was not delivered, and is sent again at the next start: {}", error);
    }
  });
}

}  // namespace

void Rating::PostUndeliveredFeedback() {
  for (const std::string& feedback : Undelivered()) Post(feedback);
}

void Rating::Describe(Schema<Rating>& schema) {
  FIELDS(schema, options, ratingPanel, dearhunerPanel, thankyouPanel, feedbackPanel, noBttn, yesBttn,
         feedbackInputField, userFeedback);
}

void Rating::OnFirstFrame() {
  if (options == Options::dearhunter) {
    Wire(*noBttn, [this] { TurnTo(*feedbackPanel, "Popup_Rating_Click_No"); });
    Wire(*yesBttn, [this] { TurnTo(*thankyouPanel, "Popup_Rating_Click_Yes"); });
    return;
  }
  Wire(*noBttn, [this] { CloseRating(); });
  if (options == Options::thankyou) Wire(*yesBttn, [this] { GotoStore(); });
  if (options == Options::feedback) Wire(*yesBttn, [this] { SendRating(); });
}

void Rating::CloseRating() const {
  ratingPanel->SetActive(false);
  AdsCD::instance->canshowfeedback = false;
  Analytics::Send("Popup_Rating_Player_Close_Rating");
}

void Rating::GotoStore() const { EndForGood("Popup_Rating_Player_Feedback_On_Store"); }

void Rating::SendRating() {
  if (feedbackInputField) {
    userFeedback = feedbackInputField->text;
    Post(Keep(userFeedback));
  }
  EndForGood("Popup_Rating_Player_Send_Fedback");
}

void Rating::Wire(Button& button, std::function<void()> action) {
  button.onClick.Add(this, [action = std::move(action)] {
    AudioManager::instance->PlayUISound("Click");
    action();
  });
}

void Rating::TurnTo(Object& page, const char* event) const {
  Analytics::Send(event);
  dearhunerPanel->SetActive(false);
  page.SetActive(true);
}

void Rating::EndForGood(const char* event) const {
  ratingPanel->SetActive(false);
  Activity().haverating = 1;
  Record().Save();
  Analytics::Send(event);
}

}  // namespace services
