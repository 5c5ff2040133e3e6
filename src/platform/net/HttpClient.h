#pragma once
// HTTPS GET requests of one world, run by libcurl's multi interface on the
// main thread: a request starts at once and moves on without blocking each
// time the client is polled (every frame, as an engine system). Certificates
// are always verified; every request has a time limit. Only https:// addresses
// are fetched, redirects included.
//
//   auto request = world.GetSystem<HttpClient>()->Get("https://example.org/");
//   co_await WaitUntil([&] { return request->done(); });
//   if (request->response().ok()) ... request->response().Header("date") ...
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace bf {

struct HttpOptions {
  double timeoutSeconds = 10.0;  // the whole request, from connecting to the last byte
  // Certificates to trust instead of the system's (a private server's own); empty: the system's.
  std::string caFile;
  bool keepBody = true;  // false: only the status and headers are wanted
  std::size_t maxBodyBytes = std::size_t{16} << 20;  // a longer body fails the request
};

struct HttpResponse {
  long status = 0;    // the HTTP status of the last response; 0 when none arrived
  std::string error;  // why the request failed; empty when a response arrived, whatever its status
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
  std::string body;

  bool ok() const { return error.empty(); }
  // The value of the first header of that name (any case); none when absent.
  const std::string* Header(std::string_view name) const;
};

// What the caller of Get holds. Dropping it cancels the request.
class HttpRequest {
 public:
  bool done() const { return done_; }
  const HttpResponse& response() const { return response_; }

 private:
  friend class HttpClient;
  bool done_ = false;
  HttpResponse response_;
};

class HttpClient final : public WorldSystem {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. An address that is not https:// (or a request libcurl cannot
  // set up) gives a request that is already done, with the error.
  std::shared_ptr<const HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
  // Moves every request on without blocking; finished ones become done.
  void Poll();
  std::size_t InFlight() const;

  void BeginFrame() override { Poll(); }

 private:
  struct Transfer;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bf
