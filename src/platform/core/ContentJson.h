#pragma once
// The one checked way content JSON is read. Text nested deeper than
// kMaxContentDepth is refused when parsed (reading it would recurse that
// deep). A value of the wrong type, a number that is not finite or does not
// fit its type, or a fraction where an integer belongs throws ContentError;
// the reader that catches it logs the file and key, and the value keeps its
// default. Masks are unsigned 32-bit: 0 to 4294967295, or the signed form
// -2147483648 to -1 of the same bits.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bf {

inline constexpr int kMaxContentDepth = 256;

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How deep arrays and objects nest in `text`, counted without parsing, so
// that a hostile file is refused before anything recurses over it.
int JsonNestingDepth(std::string_view text);

// The document in `text`; none, with one line naming `source`, when it is not
// JSON or nests deeper than kMaxContentDepth.
std::optional<nlohmann::json> ParseContentJson(std::string_view text, std::string_view source);

// The value of `j` as a T: bool (true/false or a number, non-zero is true),
// int, std::uint32_t (a mask), float, double or std::string.
template <class T>
T ContentValue(const nlohmann::json& j);

template <>
bool ContentValue<bool>(const nlohmann::json& j);
template <>
int ContentValue<int>(const nlohmann::json& j);
template <>
std::uint32_t ContentValue<std::uint32_t>(const nlohmann::json& j);
template <>
float ContentValue<float>(const nlohmann::json& j);
template <>
double ContentValue<double>(const nlohmann::json& j);
template <>
std::string ContentValue<std::string>(const nlohmann::json& j);

// Sets `v` from `object[key]` when the key is there; the error of a bad
// value names the key. `object` must be a JSON object.
template <class T>
void ReadContentMember(const nlohmann::json& object, const char* key, T& v) {
  if (!object.is_object()) throw ContentError("wants an object, got " + std::string(object.type_name()));
  auto it = object.find(key);
  if (it == object.end()) return;
  try {
    v = ContentValue<T>(*it);
  } catch (const ContentError& e) {
    throw ContentError(std::string(key) + ": " + e.what());
  }
}

}  // namespace bf
