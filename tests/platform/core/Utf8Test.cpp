/*
 * Runs IsValidUtf8 over a table of well-formed and broken texts and compares each answer with the
 * expected one.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace bf {
namespace {

TEST(Utf8, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string text;
    bool valid;
  };
  // The last three bad sequences with notes carry the values 0x2F, 0xD800 and 0x110000: one fits a
  // single byte, the others are no valid code points.
  for (const Case& c : {Case{"", true}, Case{"plain", true}, Case{"Lỗi rồi bạn ê!", true}, Case{"Привет", true},
                        Case{"\xF0\x9F\x92\x80", true},      // U+1F480, four bytes
                        Case{"\x80", false},                 // continuation without a lead
                        Case{"\xC3", false},                 // cut short
                        Case{"\xC0\xAF", false},             // overlong '/'
                        Case{"\xED\xA0\x80", false},         // a surrogate
                        Case{"\xF4\x90\x80\x80", false},     // above U+10FFFF
                        Case{"ab\xFF", false}}) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace bf
