#pragma once
// The formatting engine behind every log line and the JSON value type with its
// writer are templates, so each file that logs or touches JSON compiled and
// optimised its own copy of them again; that was most of the build's time.
// Declared here as instantiated elsewhere (LibraryInstances.cpp, once), every
// other file calls that one copy. The precompiled header includes this file;
// a file built without it still works, it just compiles its own copy.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

FMT_BEGIN_NAMESPACE
namespace detail {
// The shared fmt library keeps its copy to itself, so the game makes its own.
extern template void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                      basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE

extern template class nlohmann::basic_json<>;
extern template class nlohmann::detail::serializer<nlohmann::json>;
