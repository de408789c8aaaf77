/*
 * Sends a message by HTTP when there is an address, and otherwise has FileWorker append it to the
 * file. Either way onDone gets just an error text.
 */
#include "services/Outbox.h"

#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "services/DataFiles.h"

namespace services {

namespace {

void AppendLine(const std::filesystem::path& file, const std::string& line) {
  engine::AppendToFile(file, line + '\n', Outbox::kFullFileBytes);
}

}  // namespace

void Outbox::Send(Component* owner, std::string contentType, std::string message, FileWorker::Callback onDone) const {
  if (IsRemote()) {
    Http::Send(owner, {.url = url_, .contentType = std::move(contentType), .body = std::move(message)},
               [onDone = std::move(onDone)](const HttpAnswer& answer) { onDone(answer.error); });
  } else {
    // The job owns its path and line, so it needs nothing of this Outbox when it runs later;
    // contentType plays no part here.
    auto append = [file = DataFiles::PathOf(fileName_), line = std::move(message)] { AppendLine(file, line); };
    FileWorker::Post(owner, std::move(append), std::move(onDone));
  }
}

}  // namespace services
