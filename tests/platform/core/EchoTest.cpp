#include "platform/core/Echo.h"

#include <gtest/gtest.h>

#include <string>

namespace bf {
namespace {

TEST(Echo, KeepsMessagesShortAndOnOneLine) {
  struct Case {
    std::string value;
    std::string shown;
  };
  const std::string exact(200, 'a');
  const std::string cyrillic = std::string(199, 'a') + "\xD0\x91" + "tail";  // a two-byte letter across the cut
  const Case cases[] = {
      {"12x", "12x"},
      {exact, exact},
      {exact + "b", exact + "... (201 bytes)"},
      {cyrillic, std::string(199, 'a') + "... (205 bytes)"},
      {"1\n2\t3\x7f", "1?2?3?"},
      {"\x1b[2Jgone", "?[2Jgone"},  // a terminal escape shows, it does not act
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Echo(c.value), c.shown) << c.value.size();
  }
}

}  // namespace
}  // namespace bf
