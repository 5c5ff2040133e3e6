#pragma once
// A browser opener for tests: records every address that passed LinkOpener's
// checks instead of starting a browser.
#include <string>
#include <vector>

#include "platform/device/LinkOpener.h"

namespace bf::test {

class RecordingOpener final : public LinkOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}

 protected:
  bool Launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string>& opened_;
};

}  // namespace bf::test
