#pragma once

#include "services/FileWorker.h"

namespace services {

// Where a service's messages go: to an address if it has one, and otherwise as lines into a file of the data folder.
class Outbox {
 public:
  // A full file becomes NAME.old, in place of the one before.
  static constexpr std::size_t kFullFileBytes = 512 << 10;

  Outbox(std::string url, std::string_view fileName) : url_(std::move(url)), fileName_(fileName) {}

  bool IsRemote() const { return !url_.empty(); }

  // `onDone` gets the error, empty on success, in a later frame and only while `owner` lives. Nothing is tried twice.
  void Send(Component* owner, std::string contentType, std::string message, FileWorker::Callback onDone) const;

 private:
  std::string url_;
  std::string fileName_;
};

}  // namespace services
