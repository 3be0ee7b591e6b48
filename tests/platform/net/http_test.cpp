/*
 * Fetches from a scripted local server, running the engine until each reply is done, and checks
 * redirects, local files and oversized bodies.
 */
#include "platform/net/http.h"

#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace Zandory {
namespace {

struct HttpClient : EngineTest {
  HttpResponse get(HttpRequest request) {
    const auto reply = http().fetch(std::move(request));
    EXPECT_TRUE(until([&] { return reply->done(); }));
    return *reply;
  }

  std::string redirect_to(const std::string& url) {
    // The redirect has a body of its own, "bye", which must not show up in the final reply: only
    // the 5 bytes of "hello" count.
    return server.serve(
        "moved", ScriptedServer::Reply{"HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Length: 3\r\n\r\nbye"});
  }

  ScriptedServer server;
};

TEST_F(HttpClient, FollowsARedirectButNeverToALocalFile) {
  const HttpResponse moved = get({redirect_to(server.serve("here", "hello"))});
  EXPECT_EQ(text_of(moved.body), "hello");
  EXPECT_EQ(moved.length, 5);

  const std::string secret = "file://" + write("secret", "mine");
  EXPECT_TRUE(get({.url = secret, .allow_file = true}).ok());
  // The first request lacks allow_file. The second has it, but reaches the file through a
  // redirect, which the permission does not cover.
  for (const HttpResponse& refused : {get({secret}), get({.url = redirect_to(secret), .allow_file = true})}) {
    EXPECT_EQ(refused.state, HttpState::error);
    EXPECT_THAT(refused.body, IsEmpty());
  }
}

TEST_F(HttpClient, RefusesABodyTooLargeToHold) {
  // The claimed length does not fit in 32 bits, and one byte follows, so the refusal must rest on
  // the header.
  const std::string url =
      server.serve("huge", ScriptedServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 9000000000\r\n\r\nx"});
  EXPECT_EQ(get({.url = url, .streamed = true}).state, HttpState::aborted);
}

}  // namespace
}  // namespace Zandory
