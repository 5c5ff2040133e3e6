/*
 * Compiles the one shared copy of the fmt formatting function and JSON classes that other files
 * link to.
 */
#include "platform/core/LibraryInstances.h"

FMT_BEGIN_NAMESPACE
namespace detail {
template void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                               basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE

template class nlohmann::basic_json<>;
template class nlohmann::detail::serializer<nlohmann::json>;
