/*
 * Runs an httplib server on a thread of its own, bound to a free local port, and answers a path
 * with the reply that the test has set for it. GET and POST requests pass through State::Handle on
 * httplib's threads while the test calls the public methods from its own, so a mutex guards what
 * they share. A request is noted before it is answered, so even one whose reply hangs can be read.
 */
#include "services/TestServer.h"

#include <httplib.h>

struct TestServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests[request.path].push_back({request.method, request.get_header_value("Content-Type"), request.body});
    // A copy, as Serve() may replace the entry while a hanging reply waits. The contains() check
    // matters: operator[] alone would insert a Reply with status 200 for an unknown path.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    switch (reply.manner) {
      // Waiting gives up the mutex, so the test can still call the other methods; afterwards the
      // reply goes out whole.
      case Manner::Hang: release.wait(lock, [this] { return released; }); [[fallthrough]];
      case Manner::Whole: return response.set_content(reply.body, "text/plain");
      case Manner::BreakOff:
        // Announces 1000 bytes, sends 4 and returns false, so the client sees the connection end
        // in mid-body.
        return response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write("half", 4);
          return false;
        });
      case Manner::Endless:
        // Never calls sink.done(), so chunks of 65,536 bytes follow one another until a write
        // fails or the server stops.
        return response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
          const std::string filler(1 << 16, 'x');
          return sink.write(filler.data(), filler.size());
        });
    }
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable release;
  bool released = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, std::vector<Request>> requests;
};

TestServer::TestServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : state_(std::make_unique<State>()) {
  std::unique_ptr<httplib::Server>& server = state_->server;
  server = certificate.empty() ? std::make_unique<httplib::Server>()
                               : std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
  const auto handle = [this](const auto& request, auto& response) { state_->Handle(request, response); };
  server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
  const int port = server->bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("the test server cannot start");
  state_->url = (certificate.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
  // listen_after_bind() blocks until stop(), hence the thread. The wait below keeps a stop() from
  // coming before the server runs.
  state_->thread = std::thread([this] { state_->server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

// Hanging replies must be released first, or their threads would never finish and join() would
// wait forever.
TestServer::~TestServer() {
  Release();
  state_->server->stop();
  state_->thread.join();
}

// This lasts: replies that are set to hang later go out at once too.
void TestServer::Release() {
  const std::scoped_lock lock(state_->mutex);
  state_->released = true;
  state_->release.notify_all();
}

std::string TestServer::Url(const std::string& path) const { return state_->url + path; }

void TestServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

std::vector<TestServer::Request> TestServer::RequestsFor(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests[path];
}
