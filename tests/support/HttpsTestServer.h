#pragma once
// A local HTTPS server for one test suite: made on loopback with a throw-away
// certificate for "localhost" (openssl), run by tests/support/https_test_server.py
// (its paths give chosen date headers, slow answers and long bodies). Never the internet.
#include <string>
#include <string_view>
#include <sys/types.h>

#include "support/TempDir.h"

namespace bf::test {

class HttpsTestServer {
 public:
  HttpsTestServer();
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  // False, with the reason, when the certificate or the server could not be made.
  bool ready() const { return port_ != 0; }
  const std::string& whyNot() const { return whyNot_; }
  // "https://localhost:PORT" + path; spaces and commas in the path are encoded.
  std::string Url(std::string_view path) const;
  // The same server under its IP address, which its certificate does not name.
  std::string UrlByAddress(std::string_view path) const;
  // The certificate a client must trust to reach it.
  std::string caFile() const { return (dir_ / "cert.pem").string(); }
  // An address on loopback where nothing listens.
  static std::string ClosedUrl();

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string whyNot_;
};

}  // namespace bf::test
