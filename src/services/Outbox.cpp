#include "services/Outbox.h"

#include <fstream>

#include "engine/net/Http.h"
#include "services/DataFiles.h"

namespace {

void AppendLine(const std::filesystem::path& file, const std::string& line) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (!missing && size + line.size() >= Outbox::kFullFileBytes) std::filesystem::rename(file, file.string() + ".old");
  std::ofstream output(file, std::ios::app);
  if (!(output << line << '\n' << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void Outbox::Send(Component* owner, std::string contentType, std::string message, FileWorker::Callback onDone) const {
  if (IsRemote()) {
    Http::Send(owner, {.url = url_, .contentType = std::move(contentType), .body = std::move(message)},
               [onDone = std::move(onDone)](const HttpAnswer& answer) { onDone(answer.error); });
  } else {
    auto append = [file = DataFiles::PathOf(fileName_), line = std::move(message)] { AppendLine(file, line); };
    FileWorker::Post(owner, std::move(append), std::move(onDone));
  }
}
