/*
 * Prepares the player's feedback for the one Outbox that the system holds, which then chooses
 * between the web and the file.
 */
#include "services/FeedbackTransport.h"

#include "engine/net/Address.h"
#include "services/DataFiles.h"

namespace services {

FeedbackTransport::FeedbackTransport(std::string url) : outbox_(std::move(url), DataFiles::kFeedback) {}

void FeedbackTransport::Send(Component* owner, const std::string& field, const std::string& text,
                             FileWorker::Callback onDone) {
  const Outbox& outbox = Use<FeedbackTransport>().outbox_;
  // Only a form needs the field's name and the escaping; the file gets the text as typed.
  std::string message = outbox.IsRemote() ? address::Escape(field) + "=" + address::Escape(text) : text;
  outbox.Send(owner, "application/x-www-form-urlencoded", std::move(message), std::move(onDone));
}

}  // namespace services
