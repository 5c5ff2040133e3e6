// A language file from arbitrary bytes: the table, then every lookup a label
// makes, by each id in the file and by ids that are not there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "localization/GameTexts.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bf::GameTexts texts(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bf::GameText& entry : texts.values()) {
    // An id found in the file must read back a text: it was kept because it had one.
    if (texts.getText(entry.name).empty()) __builtin_trap();
    std::string upper = entry.name;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    texts.getText(upper);
    texts.getFont(entry.name);
  }
  texts.getText("");
  texts.getText("No such id in any file");
  return 0;
}
