/*
 * Compares two names after lowering A to Z only, independent of the locale, so accented letters
 * must match exactly.
 */
#include "services/TolvaneValues.h"

#include <algorithm>

namespace bf::Pravak::Tolvane {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes differing lengths unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace bf::Pravak::Tolvane
