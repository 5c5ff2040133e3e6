#pragma once
// The trusted time of a web response: its "date" header, read strictly as an
// HTTP date in UTC. A response without one, with a malformed one, or with a
// date before this build was made or more than 50 years after, gives none.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace bf {

struct HttpResponse;

// The day this build was compiled (UTC midnight), the earliest date a server may send.
DateTime BuildDate();

// None, with the reason in `why`, when the response gives no usable time.
std::optional<DateTime> ReadOnlineDate(const HttpResponse& response, std::string& why);

}  // namespace bf
