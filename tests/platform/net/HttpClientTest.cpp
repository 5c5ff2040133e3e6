/*
 * Runs the HTTP client against a local HTTPS server and checks both good answers and the ways a
 * request can fail. A test starts a request with Get and then has to pump the client, through
 * Await, through Poll directly or by ticking a world that owns it, before the response means
 * anything. The requests carry the test server's own CA file through Trusting(), except where the
 * refusal itself is tested. Failures are expected inside the response, as a false ok() and an
 * error text.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/HttpsTestServer.h"

namespace bf {
namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.ready()) << server_.whyNot(); }

  HttpOptions Trusting() const {
    HttpOptions options;
    options.caFile = server_.caFile();
    options.timeoutSeconds = 10.0;
    return options;
  }

  // Polls, as the frames would, until the request is done or `seconds` pass.
  HttpResponse Await(const std::shared_ptr<const HttpRequest>& request, double seconds = 15.0) {
    // The 15 s default is longer than the 10 s timeout of Trusting(), so the client gets to report
    // its own timeout before this wait gives up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->done() && std::chrono::steady_clock::now() < deadline) {
      client_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; the caller still gets a response to look at.
    EXPECT_TRUE(request->done()) << "no answer in " << seconds << " s";
    return request->response();
  }

  // Declared before the client, so it is destroyed after it and the client never outlives the
  // server it talks to.
  test::HttpsTestServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, TrustedServerGivesStatusHeadersAndBody) {
  const HttpResponse response = Await(client_.Get(server_.Url("/date/Sun, 06 Nov 1994 08:49:37 GMT"), Trusting()));
  ASSERT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "ok");
  // Header names are matched without regard to case: "DATE" here and "date" below find the same
  // entry. The null check must be fatal, since the next line dereferences the result.
  ASSERT_NE(response.Header("DATE"), nullptr);
  EXPECT_EQ(*response.Header("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(response.Header("x-missing"), nullptr);
  EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(HttpClientTest, CertificateIsAlwaysChecked) {
  // The server's certificate is not among the system's, and it names localhost, not the address.
  const HttpResponse untrusted = Await(client_.Get(server_.Url("/"), HttpOptions{}));
  EXPECT_FALSE(untrusted.ok());
  EXPECT_EQ(untrusted.status, 0);
  // The CA file is given this time, so the only thing left to refuse is the host name.
  const HttpResponse wrongName = Await(client_.Get(server_.UrlByAddress("/"), Trusting()));
  EXPECT_FALSE(wrongName.ok());
  EXPECT_EQ(wrongName.Header("date"), nullptr);
}

TEST_F(HttpClientTest, FailuresComeBackAsErrorsNotAnswers) {
  HttpOptions quick = Trusting();
  quick.timeoutSeconds = 0.5;
  HttpOptions small = Trusting();
  small.maxBodyBytes = 1000;
  struct Case {
    const char* name;
    std::string url;
    HttpOptions options;
  };
  const Case cases[] = {
      {"plain http", "http://localhost/", Trusting()},
      {"nobody listening", test::HttpsTestServer::ClosedUrl(), Trusting()},
      {"too slow", server_.Url("/slow/5"), quick},
      {"body too long", server_.Url("/body/5000"), small},
  };
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Await(client_.Get(c.url, c.options));
    EXPECT_FALSE(response.ok()) << c.name;
    EXPECT_FALSE(response.error.empty()) << c.name;
    // Four seconds lies above the 0.5 s timeout of `quick` and below the 10 s of Trusting(), so a
    // request that ignored its own timeout would be caught here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4)) << c.name;
  }
}

TEST_F(HttpClientTest, HeadersOnlyRequestDropsTheBody) {
  HttpOptions options = Trusting();
  options.keepBody = false;
  options.maxBodyBytes = 10;  // no limit applies to a body that is not kept
  const HttpResponse response = Await(client_.Get(server_.Url("/body/5000"), options));
  ASSERT_TRUE(response.ok()) << response.error;
  EXPECT_TRUE(response.body.empty());
  // The headers are still delivered when the body is thrown away.
  EXPECT_NE(response.Header("content-length"), nullptr);
}

TEST_F(HttpClientTest, DroppingTheRequestCancelsIt) {
  auto request = client_.Get(server_.Url("/slow/5"), Trusting());
  client_.Poll();
  EXPECT_EQ(client_.InFlight(), 1u);
  // The test holds the handle that keeps the request wanted. Releasing it is the whole
  // cancellation; the next Poll notices and takes the request out of flight.
  request.reset();
  client_.Poll();
  EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(HttpClientTest, RequestsOfOneWorldMoveOnWithItsFrames) {
  World world;
  auto* client = world.AddSystem(std::make_unique<HttpClient>());
  auto request = client->Get(server_.Url("/ahead/0"), Trusting());
  // Nothing here calls Poll, so the request can finish only if the world's tick drives the client.
  // The 5000 frames of at least 2 ms allow about 10 s.
  for (int frame = 0; frame < 5000 && !request->done(); ++frame) {
    world.Tick(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(request->done());
  EXPECT_TRUE(request->response().ok()) << request->response().error;
}

}  // namespace
}  // namespace bf
