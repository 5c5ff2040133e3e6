#pragma once
// Collects the log lines written while it lives (at the test log level, so
// warnings and errors, or from info lines on when asked), for tests that check
// a diagnostic was or was not given. The console keeps its own level.
#include <memory>
#include <string>
#include <vector>

namespace bf::test {

class LogCapture {
 public:
  enum class From { TestLevel, Info };
  explicit LogCapture(From from = From::TestLevel);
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
  int savedLevel_ = 0;  // the logger's level before, restored afterwards
  std::vector<int> savedSinkLevels_;
};

}  // namespace bf::test
