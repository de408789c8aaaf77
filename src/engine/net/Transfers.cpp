/*
 * Runs web requests on one thread of its own, through a libcurl multi handle. Begin queues a
 * request and wakes the thread, which moves it into running_, drives it and files its answer under
 * the request's id, where WaitFor and TakeAnswers find it. A redirect passes through Start again,
 * so its address meets the same check as the first one. mutex_ guards requested_ and answers_;
 * running_ is touched without a lock, by the thread until it is joined and by the destructor after
 * that.
 */
#include "engine/net/Transfers.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/base/Files.h"
#include "engine/net/Address.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostRedirects = 5;
constexpr long kConnectionsPerHost = 4;
constexpr long kStallSeconds = 15;  // without a byte, however long the request may take in all
constexpr double kLongestRetryAfterSeconds = 24 * 60 * 60;
constexpr int kLongestSleepMs = 60'000;

// Writing to a connection that the server has reset would otherwise end the process.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// Read here and not by libcurl, which would wait on a pipe for good and read a device for as long as it gives.
HttpAnswer ReadLocalFile(const HttpRequest& request) {
  // A content type is what marks a request as a POST, here and in Configure.
  if (!request.contentType.empty()) return {.error = "a file: address cannot be posted to"};
  const std::filesystem::path file = address::FileOf(request.url);
  if (file.empty()) return {.error = "the address names no file on this machine"};
  try {
    return {.body = ReadPlainFile(file, {.mostBytes = request.sizeLimit, .mostSeconds = request.timeLimit})};
  } catch (const FileRefused& refused) {
    return {.error = fmt::format("the file cannot be read: {}", refused.what())};
  }
}

}  // namespace

// One request, through all its redirects.
class Transfers::Transfer {
 public:
  Transfer(std::uint64_t requestId, HttpRequest asked) : id(requestId), request(std::move(asked)) {}

  void Configure(const std::string& authorities) {
    CURL* handle = easy.get();
    // One handle serves every hop, so what the last hop set, such as a POST body, has to go first.
    curl_easy_reset(handle);
    body_.clear();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // quitting does not wait for a name lookup
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Only what is left of the limit: with 30 seconds allowed and a redirect after 12, the next
    // hop gets 18000 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, MillisecondsLeft());
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (address::IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (!authorities.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
    if (request.contentType.empty()) return;
    headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // libcurl keeps this pointer without copying the bytes, so request.body must stay as it is
    // until the transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  }

  // Followed here and not by libcurl, so that every address on the way is held to the rules.
  bool TakeRedirect() {
    const char* target = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &target);
    if (!target) return false;
    // Five redirects are followed; the sixth sets the flag, from which Answer makes an error.
    if (redirects == kMostRedirects) {
      redirectedTooOften_ = true;
      return false;
    }
    ++redirects;
    request.url = target;
    // Leave to read a file holds for the address that was asked for, not for one that a server
    // names.
    request.allowFile = false;
    // Only 307 and 308 send the POST again. After any other, such as 303, the cleared content type
    // makes Configure return early, and the next hop is a plain GET.
    if (const bool repeatsPost = Status() == 307 || Status() == 308; !repeatsPost) request.contentType.clear();
    return true;
  }

  HttpAnswer Answer(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = fmt::format("the answer is over {} bytes", request.sizeLimit)};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    if (redirectedTooOften_) {
      return {.error = fmt::format("the server redirected it more than {} times", kMostRedirects),
              .status = static_cast<int>(Status())};
    }
    const bool succeeded = Status() / 100 == 2 || address::IsFile(request.url);
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    // A failing status still hands over its body, so a 404 gives error, status and body together.
    // A wait of 172800 seconds asked for by the server is cut to 86400.
    return {std::move(body_), succeeded ? "" : fmt::format("the server answered with status {}", Status()),
            static_cast<int>(Status()), std::clamp(static_cast<double>(retryAfter), 0.0, kLongestRetryAfterSeconds)};
  }

  std::uint64_t id;
  HttpRequest request;
  int redirects = 0;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

 private:
  // Returning fewer bytes than came makes libcurl stop with CURLE_WRITE_ERROR, which Answer
  // reports as too large. With a limit of 1000 and 900 bytes held, 100 more are taken but 200 are
  // not.
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.request.sizeLimit) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  // At least 1, since 0 would mean no limit.
  long MillisecondsLeft() const {
    const std::chrono::duration<double> used = Clock::now() - begun_;
    return std::max(1L, static_cast<long>((request.timeLimit - used.count()) * 1000));
  }

  // Set once, when the thread takes the request up, so that all hops share one time limit.
  Clock::time_point begun_ = Clock::now();
  bool redirectedTooOften_ = false;
  std::string body_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
};

Transfers::Transfers() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  if (const char* file = std::getenv("SSL_CERT_FILE")) authorities_ = file;
  // Started last, since Serve uses multi_ and authorities_ without a lock.
  thread_ = std::thread(&Transfers::Serve, this);
}

Transfers::~Transfers() {
  // The flag comes before the wakeup, or the thread could wake, find it unset and sleep again.
  // After the join nothing else uses running_, and each handle leaves multi_ before either is
  // freed. Requests still under way get no answer.
  stopping_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.easy.get());
  running_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

// Ids must differ among requests under way, because Finish removes and files by id alone.
void Transfers::Begin(std::uint64_t id, HttpRequest request) {
  const std::scoped_lock lock(mutex_);
  requested_.emplace(id, std::move(request));
  curl_multi_wakeup(multi_);
}

// Leaves the answer in place for TakeAnswers, and returns at once if it is already there.
void Transfers::WaitFor(std::uint64_t id) {
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [&] { return answers_.contains(id); });
}

std::map<std::uint64_t, HttpAnswer> Transfers::TakeAnswers() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(answers_, {});
}

void Transfers::Serve() {
  // A signal mask belongs to a single thread, so this has to run on the serving thread itself.
  BlockBrokenPipeSignal();
  while (!stopping_) {
    StartRequested();
    int unfinished = 0;
    curl_multi_perform(multi_, &unfinished);
    CollectFinished();
    // A wakeup sent before this call still ends it at once, so a request queued since
    // StartRequested does not wait out the sleep.
    curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
  }
}

void Transfers::StartRequested() {
  std::unique_lock lock(mutex_);
  auto requested = std::exchange(requested_, {});
  // Start may call Finish, which takes the same mutex, so holding it here would deadlock.
  lock.unlock();
  // The list keeps each Transfer at its address while others come and go; libcurl holds pointers
  // to it.
  for (auto& [id, request] : requested) Start(running_.emplace_back(id, std::move(request)));
}

// May finish the transfer and so destroy it; the caller must not use the reference afterwards.
void Transfers::Start(Transfer& transfer) {
  if (const auto objection = address::Objection(transfer.request.url, transfer.request.allowFile)) {
    const char* refused = transfer.redirects > 0 ? "redirect" : "address";
    return Finish(transfer, {.error = fmt::format("the {} is refused: {}", refused, *objection)});
  }
  if (address::IsFile(transfer.request.url)) return Finish(transfer, ReadLocalFile(transfer.request));
  transfer.Configure(authorities_);
  curl_multi_add_handle(multi_, transfer.easy.get());
}

void Transfers::CollectFinished() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    // Copied first, since the message is no longer valid once its handle has been removed.
    const CURLcode result = message->data.result;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    curl_multi_remove_handle(multi_, transfer->easy.get());
    if (result == CURLE_OK && transfer->TakeRedirect()) {
      Start(*transfer);
    } else {
      Finish(*transfer, transfer->Answer(result));
    }
  }
}

void Transfers::Finish(Transfer& transfer, HttpAnswer answer) {
  // Copied because remove_if destroys the transfer that the reference stands for.
  const std::uint64_t id = transfer.id;
  running_.remove_if([id](const Transfer& other) { return other.id == id; });
  const std::scoped_lock lock(mutex_);
  answers_.emplace(id, std::move(answer));
  answered_.notify_all();
}

}  // namespace engine
