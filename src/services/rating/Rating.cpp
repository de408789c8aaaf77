#include "services/rating/Rating.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "services/FeedbackTransport.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace {

constexpr const char* kFormField = "msyim.9411698900";

// The answer goes to a component that outlives the scene, so that it is logged wherever the player has gone.
void Post(const std::string& feedback) {
  FeedbackTransport::Send(AdsCD::instance, kFormField, feedback, [](const std::string& error) {
    if (error.empty()) {
      Log::Info("Form upload complete!");
    } else {
      Log::Error("The feedback was not delivered: {}", error);
    }
  });
}

}  // namespace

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
    Post(userFeedback);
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
