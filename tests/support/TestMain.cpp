#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests provoke errors on purpose; keep their output to warnings and worse.
  bf::log::SetLevel(spdlog::level::warn);
  return RUN_ALL_TESTS();
}
