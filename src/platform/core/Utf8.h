#pragma once
// UTF-8 checks for text that comes from outside (files, decrypted bytes).
#include <string_view>

namespace bf {

// True when the bytes are well-formed UTF-8: no stray continuation bytes,
// overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace bf
