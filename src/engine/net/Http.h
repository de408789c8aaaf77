#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

struct HttpRequest {
  std::string url;
  std::string contentType;  // makes it a POST of `body`
  std::string body;
  bool allowFile = false;             // whether `url` may be a file: address; a redirect never may
  double timeLimit = 15;              // wall-clock seconds, redirects included
  std::size_t sizeLimit = 256 << 10;  // bytes of the answer
};

struct HttpAnswer {
  std::string body;       // empty unless it arrived whole; it may have when the status is a failure
  std::string error;      // one line; empty on success
  int status = 0;         // 0 when no server answered
  double retryAfter = 0;  // seconds that the server asked to be left alone

  bool Ok() const { return error.empty(); }
};

class Transfers;

// Requests run on a thread of their own and are answered in Phase::Answers. On a virtual clock a file: request is
// always answered in the next frame. Addresses obey address::Objection, redirects too. Certificates are checked against
// the system's authorities, or those in the file that the environment's SSL_CERT_FILE names.
class Http : public System {
 public:
  using Callback = std::function<void(HttpAnswer)>;

  Http();
  ~Http() override;

  // `onAnswer` is called once, in a later frame, unless `owner` has gone; so it may capture that owner's `this`.
  static void Send(Component* owner, HttpRequest request, Callback onAnswer);

  void Run(Phase phase) override;

 private:
  struct Asker {
    Ref<Component> owner;
    Callback onAnswer;
    bool isFile;
  };

  std::map<std::uint64_t, Asker> askers_;
  std::uint64_t lastId_ = 0;
  std::unique_ptr<Transfers> transfers_;  // started by the first request
};

}  // namespace engine
