/*
 * Checks how requests end: with a body, or with an error and an empty body, over http, TLS and
 * file addresses, and how feedback is sent through FeedbackTransport. The helpers turn callbacks
 * into return values by playing the game until the answer has come, so a test has to call Start
 * first. The server records what it was asked, which shows what really went out and what was
 * stopped before.
 */
#include <sys/stat.h>

#include "engine/net/Address.h"
#include "engine/net/Http.h"
#include "services/FeedbackTransport.h"
#include "services/ServicesTest.h"

namespace {

using namespace testing;

class HttpTest : public ServicesTest {
 protected:
  static HttpAnswer Ask(HttpRequest request) {
    std::optional<HttpAnswer> answer;
    Http::Send(NewOwner(), std::move(request), [&](HttpAnswer given) { answer = std::move(given); });
    Await([&] { return answer.has_value(); });
    return *answer;
  }

  // An empty error means success, so the optional is needed to tell "sent" from "no answer yet".
  static std::string SendFeedback(const std::string& text) {
    std::optional<std::string> error;
    FeedbackTransport::Send(NewOwner(), "form.1", text, [&](const std::string& given) { error = given; });
    Await([&] { return error.has_value(); });
    return *error;
  }
};

TEST_F(HttpTest, ABadServerGivesAnErrorAndNoPartOfABody) {
  Start();
  // The redirect to /bad leads back to itself and ends at the limit of 5. The one with no location
  // counts as a plain status. The last leads to a file that does exist, and is refused although
  // the request allows files: that permission covers the address asked for, not where a server
  // sends it.
  const std::pair<TestServer::Reply, std::string> cases[] = {
      {{.status = 500}, "status 500"},
      {{.manner = Manner::BreakOff}, "partial"},
      {{.manner = Manner::Endless}, "is over"},
      {{.status = 302, .location = "/bad"}, "redirected it more than 5 times"},
      {{.status = 302}, "status 302"},
      {{.status = 302, .location = "http://example.invalid/"}, "redirect is refused"},
      {{.status = 302, .location = address::OfFile(options.game.settingsFile)}, "redirect is refused"},
  };
  for (const auto& [reply, error] : cases) {
    server.Serve("/bad", reply);
    const HttpAnswer answer = Ask({.url = server.Url("/bad"), .allowFile = true});
    EXPECT_THAT(answer.error, HasSubstr(error));
    EXPECT_EQ(answer.body, "");
  }
  // The server never answers, so only the request's own limit of 0.2 seconds can end the wait.
  server.Serve("/bad", {.manner = Manner::Hang});
  EXPECT_THAT(Ask({.url = server.Url("/bad"), .timeLimit = 0.2}).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, FollowsRedirectsPastARequestThatHangs) {
  Start();
  server.Serve("/hang", {.manner = Manner::Hang});
  server.Serve("/old", {.status = 307, .location = "/new"});
  server.Serve("/new", {"moved"});
  // Stays open throughout, with a limit far longer than the test; a callback of any kind is a
  // failure.
  Http::Send(NewOwner(), {.url = server.Url("/hang"), .timeLimit = 600}, [](const HttpAnswer&) { ADD_FAILURE(); });
  EXPECT_EQ(Ask({.url = server.Url("/old"), .contentType = "text/plain", .body = "hello"}).body, "moved");
  // Status 307 keeps method and body, so the new address must get the same POST and not a GET.
  EXPECT_THAT(server.RequestsFor("/new"), ElementsAre(FieldsAre("POST", "text/plain", "hello")));
}

TEST(AddressTest, OnlySafeAddressesMayBeAsked) {
  for (const char* url : {"https://example.invalid/a", "http://localhost:1", "http://127.0.0.2/", "http://[::1]/"}) {
    EXPECT_EQ(address::Objection(url, false), std::nullopt) << url;
  }
  for (const char* url :
       {"http://example.invalid", "http://127.0.0.1.example.invalid", "http://localhost@example.invalid",
        "ftp://127.0.0.1/", "file:///a", "FILE:///a", "map", ""}) {
    EXPECT_NE(address::Objection(url, false), std::nullopt) << url;
  }
}

TEST_F(HttpTest, SpeaksTlsOnlyWithATrustedCertificate) {
  Shell(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem "
      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 2>/dev/null");
  TestServer secure(scratch.Path() / "cert.pem", scratch.Path() / "key.pem");
  secure.Serve("/", {"secret"});
  Start();
  EXPECT_THAT(Ask({.url = secure.Url("/")}).error, HasSubstr("certificate"));
  // The connection fails in the handshake, before any request is sent.
  EXPECT_THAT(secure.RequestsFor("/"), IsEmpty());

  driver.reset();
  // Has to be set before Start: the request below succeeds although the variable is gone by then.
  setenv("SSL_CERT_FILE", (scratch.Path() / "cert.pem").c_str(), 1);
  Start();
  unsetenv("SSL_CERT_FILE");
  EXPECT_EQ(Ask({.url = secure.Url("/")}).body, "secret");
}

TEST_F(HttpTest, AFileIsAnsweredInTheNextFrameButNotToAnOwnerThatHasGone) {
  Start("# a comment");
  const HttpRequest request{.url = address::OfFile(options.game.settingsFile), .allowFile = true};
  std::vector<std::string> bodies;
  Component* gone = NewOwner();
  for (Component* owner : {NewOwner(), gone}) {
    // owner is captured by value because the callback runs in a later frame, when the loop
    // variable no longer exists.
    owner->After(0, [&, owner] {
      Http::Send(owner, request, [&](const HttpAnswer& answer) { bodies.push_back(answer.body); });
      if (owner == gone) owner->Owner().Destroy();
    });
  }
  // One frame sends the requests and destroys one owner; the next brings the answer to the owner
  // that is left.
  driver->Step(2);
  EXPECT_THAT(bodies, ElementsAre("# a comment"));
}

TEST_F(HttpTest, AFileIsReadOnlyWhenPlainAndWithinTheLimitsOfARequest) {
  Start();
  mkfifo((scratch.Path() / "pipe").c_str(), 0644);
  std::filesystem::create_symlink("/dev/zero", scratch.Path() / "zeros");
  std::ofstream(scratch.Path() / "large") << std::string(300 << 10, 'x');
  // The empty name gives the scratch folder itself. The link is judged by the device it leads to,
  // which would never stop giving bytes, and the large file has 307200 bytes, over the limit a
  // request has when it sets none.
  const std::pair<std::string, std::string> cases[] = {
      {"pipe", "a pipe"}, {"zeros", "a device"}, {"", "a folder"}, {"large", "larger"}, {"missing", "missing"},
  };
  for (const auto& [name, error] : cases) {
    const HttpAnswer answer = Ask({.url = address::OfFile(scratch.Path() / name), .allowFile = true});
    EXPECT_THAT(answer.error, HasSubstr(error)) << name;
    EXPECT_EQ(answer.body, "");
  }
}

TEST_F(HttpTest, FeedbackIsPostedAsAFormOrKeptInAFileOfLimitedSize) {
  Start("feedback_url: " + server.Url("/form"));
  // Nothing is served at the address yet; the request is still recorded and is the first of the
  // two checked below.
  EXPECT_THAT(SendFeedback("a&b=c é"), HasSubstr("404"));
  server.Serve("/form", {});
  EXPECT_EQ(SendFeedback(""), "");
  EXPECT_THAT(server.RequestsFor("/form"),
              ElementsAre(FieldsAre("POST", "application/x-www-form-urlencoded", "form.1=a%26b%3Dc%20%C3%A9"),
                          testing::Field(&TestServer::Request::body, "form.1=")));

  // Room for 10 more bytes: "one" with its line break takes 4 and fits, while "too many" takes 9
  // where 6 are left. The full file is therefore set aside as .old and a new one begun, with no
  // line split between them.
  const std::string nearlyFull(Outbox::kFullFileBytes - 10, 'x');
  WriteDataFile("feedback.txt", nearlyFull);
  Start();
  for (const char* text : {"one", "too many", "and more"}) EXPECT_EQ(SendFeedback(text), "");
  EXPECT_TRUE(DataFile("feedback.txt.old") == nearlyFull + "one\n");
  EXPECT_EQ(DataFile("feedback.txt"), "too many\nand more\n");
}

}  // namespace
