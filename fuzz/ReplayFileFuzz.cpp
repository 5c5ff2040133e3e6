// A replay file from arbitrary bytes, read as `--replay` reads it. Whatever is
// read must write back to a file that reads as the same recording; whatever
// is refused must be refused in one short, printable line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "run/ReplayFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bf::ReplayRead read = bf::ParseReplay(text);
  if (read.recording.has_value() == !read.refusal.empty()) __builtin_trap();
  if (read.recording) {
    const bf::ReplayRead again = bf::ParseReplay(bf::ReplayText(*read.recording));
    if (!again.recording || !(*again.recording == *read.recording)) __builtin_trap();
    return 0;
  }
  constexpr std::size_t kLongestRefusal = 200;
  if (read.refusal.size() > kLongestRefusal) __builtin_trap();
  for (char c : read.refusal) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) __builtin_trap();
  }
  return 0;
}
