#pragma once
// Collects the log lines written while it lives (at the test log level, so
// warnings and errors), for tests that check a diagnostic was or was not given.
#include <memory>
#include <string>
#include <vector>

namespace bf::test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The message of every line, without level or decoration.
  std::vector<std::string> Lines() const;
  // How many lines contain `part`.
  int Count(const std::string& part) const;

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace bf::test
