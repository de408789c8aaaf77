/*
 * Judges, takes apart and builds addresses on top of libcurl's URL parser. Whatever that parser
 * refuses comes out as empty parts, and the functions here read an empty scheme, host or path as a
 * refusal or a mismatch.
 */
#include "engine/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine::address {
namespace {

// Read by the same parser that makes the request, so that the two cannot disagree about the host.
class Parsed {
 public:
  explicit Parsed(const std::string& url) { Follow(url); }

  // On a handle that already holds an address, curl resolves a relative link against it. One
  // failure makes the object invalid for good. A NUL is refused because c_str() would end there,
  // and only the front of the text would be judged.
  void Follow(const std::string& link) {
    valid_ = valid_ && !link.empty() && link.find('\0') == std::string::npos &&
             curl_url_set(url_.get(), CURLUPART_URL, link.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
  }

  std::string Part(CURLUPart part, unsigned int flags = 0) const {
    char* text = nullptr;
    if (!valid_ || curl_url_get(url_.get(), part, &text, flags) != CURLUE_OK) return {};
    // Curl allocated the text, so curl_free must release it once it has been copied into the
    // result.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
  bool valid_ = true;
};

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       kept.find(c) != std::string_view::npos;
    // Without the cast, a byte such as 0xC3 would be negative where char is signed, and come out
    // as %-3D.
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace

std::optional<std::string> Objection(const std::string& url, bool allowFile) {
  const std::string scheme = Parsed(url).Part(CURLUPART_SCHEME);
  if (scheme == "https" || (scheme == "http" && IsLoopback(url)) || (scheme == "file" && allowFile))
    return std::nullopt;
  if (scheme.empty()) return "it is not an address";
  if (scheme == "http") return "plain http: is for this machine only";
  return scheme + ": addresses are not allowed here";
}

bool IsFile(const std::string& url) { return Parsed(url).Part(CURLUPART_SCHEME) == "file"; }

bool IsLoopback(const std::string& url) {
  const std::string host = Parsed(url).Part(CURLUPART_HOST);
  in_addr number{};
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::filesystem::path FileOf(const std::string& url) {
  const Parsed parsed(url);
  const std::string host = parsed.Part(CURLUPART_HOST);
  // With another host, the path would belong to a different machine.
  if (parsed.Part(CURLUPART_SCHEME) != "file" || !(host.empty() || host == "localhost")) return {};
  std::string path = parsed.Part(CURLUPART_PATH, CURLU_URLDECODE);
  if (path.find('\0') != std::string::npos) return {};
  return path;
}

std::string OfFile(const std::filesystem::path& file) {
  // Made absolute first, or the first folder of a relative path would be read as the host.
  // Escaping keeps a # in a file name from starting a fragment.
  return "file://" + EscapeAllBut(std::filesystem::absolute(file).string(), "/-._~");
}

std::string Resolve(const std::string& base, const std::string& link) {
  Parsed url(base);
  url.Follow(link);
  return url.Part(CURLUPART_URL);
}

// Here the slash is escaped too: "a/b c" becomes "a%2Fb%20c".
std::string Escape(std::string_view text) { return EscapeAllBut(text, "-._~"); }

}  // namespace engine::address
