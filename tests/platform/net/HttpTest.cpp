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
  EXPECT_EQ(coins->headers.at("content-type"), "text/plain");

  const auto moved = exchange({.url = server.url("/old")});
  ASSERT_TRUE(moved && moved->ok());
  EXPECT_EQ(moved->body, "old");
  EXPECT_EQ(moved->url, server.url("/new?from=old"));
}

TEST_F(Requests, ThatFailSayWhyWithoutTheirQuery) {
  server.handlers().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(5000, 'x'), "text/plain");
  });
  server.handlers().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(1500ms);
    response.set_content("late", "text/plain");
  });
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
    Scope gone;
    http().send(gone, {.url = server.url("/big")}, [&](const HttpResponse&) { answered = true; });
  }
  app.wait(1s);
  EXPECT_FALSE(answered) << "a request goes with its owner";
}

}  // namespace
}  // namespace platform
