/*
 * Sends real HTTP requests from a headless app to loopback servers and checks what arrives, what
 * comes back and which requests are refused. A test registers handlers on the server and then
 * calls exchange, which sends one request and runs the app until the callback has stored the
 * reply. Failures come back as a reply too, so the tests tell them apart by ok() and the error
 * text.
 */
#include <gmock/gmock.h>

#include "platform/net/Http.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace platform {
namespace {

using testing::HasSubstr;

struct Requests : testing::Test {
  // Before the app, so that the app's connections close before the server stops.
  support::LoopbackServer server;
  support::HeadlessStage app;
  Scope scope;

  /// The reply, once it has come.
  std::optional<HttpResponse> exchange(HttpRequest request) {
    std::optional<HttpResponse> reply;
    http().send(scope, std::move(request), [&](const HttpResponse& response) { reply = response; });
    EXPECT_FALSE(reply) << "a reply waits for a frame";
    // The result can be dropped because an empty reply already tells the caller that none came.
    static_cast<void>(app.waitUntil([&] { return reply.has_value(); }));
    return reply;
  }
};

TEST_F(Requests, CarryTheirHeadersAndFormsAndFollowRedirections) {
  server.handlers().Post("/coins", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("X-Device") + " " + request.get_param_value("amount"), "text/plain");
  });
  server.handlers().Get(
      "/old", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/new?from=old"); });
  server.handlers().Get("/new", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_param_value("from"), "text/plain");
  });

  const auto coins = exchange({.url = server.url("/coins"),
                               .method = HttpMethod::Post,
                               .headers = {{"X-Device", "abc"}},
                               .body = formEncode({{"amount", "5 gold"}})});
  ASSERT_TRUE(coins && coins->ok()) << (coins ? coins->error : "no reply");
  EXPECT_EQ(coins->body, "abc 5 gold");
  // Found under the lower-case name, however the server spelt it.
  EXPECT_EQ(coins->headers.at("content-type"), "text/plain");

  const auto moved = exchange({.url = server.url("/old")});
  ASSERT_TRUE(moved && moved->ok());
  EXPECT_EQ(moved->body, "old");
  // The reply carries the address that finally answered, with the relative redirection made
  // absolute.
  EXPECT_EQ(moved->url, server.url("/new?from=old"));
}

TEST_F(Requests, MendFollowNoRedirectionToAnotherServerAndTakeNothingThere) {
  support::LoopbackServer elsewhere;
  // Answers whatever path is asked for, so a redirection wrongly followed would succeed and also
  // show up in received().
  elsewhere.answer("GET", ".*", "taken");
  elsewhere.answer("POST", ".*", "taken");
  // Redirects as its query says; a form sent on within the server shows what arrived with it.
  server.handlers().Post("/hop", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.get_param_value("status"));
    response.set_header("Location", request.get_param_value("to"));
  });
  server.handlers().Post("/form", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("dso-nidu") + " " + request.get_param_value("secret"), "text/plain");
  });
  // The same path answers GET and POST differently, so the body reveals which method the
  // redirected request used.
  server.handlers().Get("/form", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("plain", "text/plain");
  });
  const auto hop = [&](int status, const std::string& to) {
    // The target goes through formEncode because its own colons, slashes and query signs would
    // otherwise mix with those of this address.
    return exchange({.url = server.url("/hop?" + formEncode({{"status", std::to_string(status)}, {"to", to}})),
                     .method = HttpMethod::Post,
                     .headers = {{"dso-nidu", "device"}},
                     .body = formEncode({{"secret", "yes"}})});
  };

  const std::string port = server.url("").substr(server.url("").rfind(':'));
  // Scheme, host and port must all match for a server to count as the same. Here localhost is
  // another host even though it usually names the same machine.
  const std::pair<std::string, std::string> targets[] = {
      {"another port", elsewhere.url("/record")},
      {"another host", "http://localhost" + port + "/record"},
      {"another scheme", "https://127.0.0.1" + port + "/record"},
  };
  for (const int status : {301, 302, 303, 307, 308}) {
    for (const auto& [what, target] : targets) {
      SCOPED_TRACE(std::to_string(status) + " to " + what);
      const auto reply = hop(status, target);
      ASSERT_TRUE(reply);
      EXPECT_FALSE(reply->ok());
      EXPECT_THAT(reply->error, HasSubstr("another server"));
    }
  }
  // GoogleTest evaluates the streamed message only when the check fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(elsewhere.received().empty()) << elsewhere.received().front().path;

  // Within the server, a form goes on with 307 and 308, and becomes a plain request with the others.
  for (const auto& [status, body] : {std::pair{307, "device yes"}, {308, "device yes"}, {302, "plain"}}) {
    const auto reply = hop(status, "/form");
    ASSERT_TRUE(reply && reply->ok()) << status << (reply ? reply->error : "");
    EXPECT_EQ(reply->body, body) << status;
    EXPECT_EQ(reply->url, server.url("/form"));
  }
}

TEST_F(Requests, ThatFailSayWhyWithoutTheirQuery) {
  server.handlers().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(5000, 'x'), "text/plain");
  });
  server.handlers().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    // Outlasts the 1 second timeout that its case below sets.
    std::this_thread::sleep_for(1500ms);
    response.set_content("late", "text/plain");
  });
  // The addresses all carry "secret" in their query, so one check in the loop can show that no
  // error text repeats it. The size case asks for 5000 bytes with a limit of 1000.
  const std::pair<HttpRequest, std::string> cases[] = {
      {{.url = server.url("/missing?device=secret")}, "the server answered 404"},
      {{.url = server.url("/big?device=secret"), .mostBytes = 1000}, "too large"},
      {{.url = server.url("/slow?device=secret"), .timeout = 1s}, "no answer in time"},
      {{.url = server.url("/big?device=secret"), .headers = {{"X-Bad", "a\r\nHost: elsewhere"}}}, "line break"},
      {{.url = "file:///etc/passwd?device=secret"}, "not an http or https address"},
  };
  for (const auto& [request, problem] : cases) {
    const auto reply = exchange(request);
    ASSERT_TRUE(reply) << request.url;
    EXPECT_THAT(reply->error, HasSubstr(problem));
    EXPECT_THAT(reply->error, testing::Not(HasSubstr("secret")));
    EXPECT_FALSE(reply->ok());
  }

  bool answered = false;
  {
    // Ends right after the send, before a frame has run, so the reply can only come once its owner
    // is gone.
    Scope gone;
    http().send(gone, {.url = server.url("/big")}, [&](const HttpResponse&) { answered = true; });
  }
  // Long enough for the loopback server to answer, so silence means the callback was dropped and
  // not merely late.
  app.wait(1s);
  EXPECT_FALSE(answered) << "a request goes with its owner";
}

}  // namespace
}  // namespace platform
