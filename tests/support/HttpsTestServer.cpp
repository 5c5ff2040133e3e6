/*
 * Makes a certificate and key with openssl, then forks a child that runs the Python server script
 * with them, its standard output tied to a pipe. The parent takes the port from the first line in
 * that pipe. The port stays 0 when a step fails, which is what ready() tests, and whyNot_ then
 * holds the reason. The destructor ends the child and waits for it, so no zombie is left.
 */
#include "support/HttpsTestServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/BinaryRunner.h"

namespace bf::test {

namespace {

constexpr int kStartTimeoutMs = 15000;

// Other characters pass unchanged, so "/a b,c" becomes "/a%20b%2Cc".
std::string EncodePath(std::string_view path) {
  std::string out;
  for (char c : path) {
    if (c == ' ') {
      out += "%20";
    } else if (c == ',') {
      out += "%2C";
    } else {
      out += c;
    }
  }
  return out;
}

// Reads the first line the server prints (its port), waiting at most kStartTimeoutMs.
std::string ReadFirstLine(int fd) {
  // The line may come in pieces, so reading goes on until a newline, a timeout, end of file or an
  // error; what has come by then is returned.
  std::string line;
  pollfd waiting{fd, POLLIN, 0};
  while (line.find('\n') == std::string::npos && poll(&waiting, 1, kStartTimeoutMs) > 0) {
    char buffer[64];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line.substr(0, line.find('\n'));
}

}  // namespace

HttpsTestServer::HttpsTestServer() {
  const std::string cert = (dir_ / "cert.pem").string();
  const std::string key = (dir_ / "key.pem").string();
  const CommandOutcome made = RunCommand(fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost -keyout '{}' -out '{}'",
      key, cert));
  if (made.exitCode != 0) {
    whyNot_ = "openssl could not make a certificate: " + made.output;
    return;
  }
  int out[2];
  if (pipe(out) != 0) {
    whyNot_ = "no pipe for the server's output";
    return;
  }
  const std::string script = std::string(BONEFALL_SOURCE_DIR) + "/tests/support/https_test_server.py";
  pid_ = fork();
  if (pid_ == 0) {
    // The server goes with the test process, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execlp("python3", "python3", script.c_str(), cert.c_str(), key.c_str(), static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit leaves the exit handlers and unwritten buffers copied
    // from the parent alone.
    _exit(127);
  }
  // While the parent held a write end, a child that died early would not show as end of file.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    whyNot_ = "python3 could not be started";
    return;
  }
  const std::string line = ReadFirstLine(out[0]);
  close(out[0]);
  try {
    port_ = std::stoi(line);
  } catch (...) {
    // stoi throws on text that does not start with a number, and on the empty line of a child that
    // printed nothing.
    port_ = 0;
  }
  if (port_ == 0) whyNot_ = "the server did not say its port (got '" + line + "')";
}

HttpsTestServer::~HttpsTestServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

std::string HttpsTestServer::Url(std::string_view path) const {
  return fmt::format("https://localhost:{}{}", port_, EncodePath(path));
}

std::string HttpsTestServer::UrlByAddress(std::string_view path) const {
  return fmt::format("https://127.0.0.1:{}{}", port_, EncodePath(path));
}

std::string HttpsTestServer::ClosedUrl() {
  // A port the system just handed out and took back has nobody listening on it.
  int port = 1;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The port in this zeroed address is 0, which asks the system to pick a free one; getsockname
  // then tells which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  if (fd >= 0) close(fd);
  return fmt::format("https://localhost:{}/", port);
}

}  // namespace bf::test
