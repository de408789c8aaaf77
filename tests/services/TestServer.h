#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A real web server on this machine. A path that it has not been told of answers 404.
class TestServer {
 public:
  enum class Manner { Whole, Hang, BreakOff, Endless };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    Manner manner = Manner::Whole;
  };

  struct Request {
    std::string method;
    std::string contentType;
    std::string body;
  };

  // Speaks TLS when given a certificate and its key.
  explicit TestServer(const std::filesystem::path& certificate = {}, const std::filesystem::path& key = {});
  ~TestServer();

  std::string Url(const std::string& path = "") const;
  void Serve(const std::string& path, Reply reply);
  void Release();  // lets the replies that hang go out
  std::vector<Request> RequestsFor(const std::string& path) const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};
