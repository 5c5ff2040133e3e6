/*
 * Holds the download rules for each kind of media and applies them at both ends of a request.
 * OptionsFor gives the client the size cap and timeout beforehand, and RefusalOf judges the
 * finished response against the same limits. Both take them from LimitsFor, so a change there
 * reaches both.
 */
#include "services/CrossDownload.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace bf {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
constexpr double kTimeoutSeconds = 20.0;

}  // namespace

const CrossDownloadLimits& LimitsFor(CrossMedia media) {
  // Function-local statics are built once and live until the program ends, so the returned
  // references stay valid.
  static const CrossDownloadLimits kImage{2 * kMiB, {"image/png", "image/jpeg"}};
  static const CrossDownloadLimits kText{256 * kKiB, {"text/plain", "application/json"}};
  static const CrossDownloadLimits kVideo{32 * kMiB, {"video/mp4", "video/webm"}};
  switch (media) {
    case CrossMedia::Image: return kImage;
    case CrossMedia::Text: return kText;
    case CrossMedia::Video: break;
  }
  return kVideo;
}

HttpOptions OptionsFor(CrossMedia media, std::string caFile) {
  HttpOptions options;
  options.caFile = std::move(caFile);
  options.timeoutSeconds = kTimeoutSeconds;
  options.maxBodyBytes = LimitsFor(media).maxBytes;
  return options;
}

std::string BareContentType(std::string_view header) {
  const std::string_view type = header.substr(0, header.find(';'));
  std::string out;
  for (const char c : type) {
    // The casts are required: passing a negative char to isspace or tolower is undefined.
    if (std::isspace(static_cast<unsigned char>(c)) == 0) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string RefusalOf(const HttpResponse& response, CrossMedia media) {
  // A failed request is reported first, before its status or headers are looked at.
  if (!response.ok()) return response.error;
  if (response.status < 200 || response.status > 299) return fmt::format("HTTP status {}", response.status);
  const std::string* header = response.Header("content-type");
  if (header == nullptr) return "no content type";
  const std::string type = BareContentType(*header);
  const std::vector<std::string>& allowed = LimitsFor(media).contentTypes;
  if (std::find(allowed.begin(), allowed.end(), type) == allowed.end()) {
    return fmt::format("content type \"{}\" is not accepted here", type);
  }
  // A body of exactly the limit passes: for an image, 2 * 1024 * 1024 = 2097152 bytes is accepted
  // and one more is refused.
  if (response.body.size() > LimitsFor(media).maxBytes) return "the body is larger than allowed";
  return {};
}

}  // namespace bf
