#pragma once

#include "services/Outbox.h"

namespace services {

// Carries the player's feedback to a web form, or into a file when there is none.
class FeedbackTransport : public System {
 public:
  explicit FeedbackTransport(std::string url);

  // Posts a form of one field. `onDone` gets the error, empty on success, in a later frame and only while `owner`
  // lives; the text is sent either way.
  static void Send(Component* owner, const std::string& field, const std::string& text, FileWorker::Callback onDone);

 private:
  Outbox outbox_;
};

}  // namespace services
