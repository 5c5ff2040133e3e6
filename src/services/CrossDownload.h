#pragma once
// What cross promotion accepts from the network: https only (the client
// refuses anything else), a size limit per kind of download and only the
// content types that kind can be. The creatives' addresses come from the
// remote configuration, so nothing about them is trusted.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpClient.h"

namespace bf {

enum class CrossMedia { Image, Text, Video };

struct CrossDownloadLimits {
  std::size_t maxBytes = 0;
  std::vector<std::string> contentTypes;  // lower case, without parameters
};

const CrossDownloadLimits& LimitsFor(CrossMedia media);
// The request options of a download of that kind; `caFile` as in HttpOptions.
HttpOptions OptionsFor(CrossMedia media, std::string caFile);
// Why the response of a finished download cannot be used; empty when it can:
// a failed request, a status other than 2xx, or a missing or foreign content type.
std::string RefusalOf(const HttpResponse& response, CrossMedia media);
// "image/PNG; charset=x" -> "image/png".
std::string BareContentType(std::string_view header);

}  // namespace bf
