/*
 * Runs HTTPS GET requests side by side on one libcurl multi handle. Get wraps an easy handle in a
 * Transfer and returns a shared HttpRequest; Poll drives the transfers, whose callbacks collect
 * headers and body in the Transfer's own response. Finish then moves that response into the
 * request and marks it done, so callers do not see a partial one. A Transfer refers to its request
 * weakly, which lets Poll notice that the caller has dropped it.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace bf {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr long kMaxRedirects = 5;

// Header names are ASCII; the locale must not change how they compare.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithHttps(std::string_view url) { return LowerAscii(url.substr(0, kHttps.size())) == kHttps; }

// libcurl's process-wide set-up, done once before the first handle.
void InitCurlOnce() {
  // The static initialiser runs once per process, however many clients are made; a failure is
  // logged again for each client.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (result != CURLE_OK) log::Error("http: libcurl could not start: {}", curl_easy_strerror(result));
}

}  // namespace

const std::string* HttpResponse::Header(std::string_view name) const {
  // OnHeader stores names in lower case, so only the wanted name needs converting. The returned
  // pointer refers into headers and lasts only while that list is unchanged.
  const std::string wanted = LowerAscii(name);
  for (const auto& [key, value] : headers) {
    if (key == wanted) return &value;
  }
  return nullptr;
}

// One request in progress. libcurl holds raw pointers to this object and to errorText, so it must
// not move in memory; that is why transfers stores unique_ptrs.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  std::weak_ptr<HttpRequest> request;
  HttpResponse response;
  bool keepBody = true;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
      // A new response begins (after a redirect or an interim answer): its headers replace the last ones'.
      t.response.headers.clear();
    } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !t.response.headers.empty()) {
      // An obsolete folded line continues the previous header.
      t.response.headers.back().second.append(" ").append(Trim(line));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      // Splits at the first colon only: "Date: Mon 10:30" gives "date" and "Mon 10:30". The blank
      // line that ends the headers has no colon and is skipped.
      t.response.headers.emplace_back(LowerAscii(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
  }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // Reports unwanted bytes as consumed; a smaller count would make libcurl abort the transfer.
    if (!t.keepBody) return bytes;
    // The limit itself is allowed: with a limit of 10 and 8 bytes held, a chunk of 2 fits and a
    // chunk of 3 fails.
    if (t.response.body.size() + bytes > t.maxBodyBytes) {
      t.bodyTooLarge = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    t.response.body.append(data, bytes);
    return bytes;
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  // Detaches the easy handle before the erase destroys the Transfer and cleans the handle up;
  // libcurl requires that order. Later transfers shift down by one index.
  void Remove(std::size_t index) {
    curl_multi_remove_handle(multi, transfers[index]->easy);
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void Finish(CURL* easy, CURLcode result) {
    const auto it = std::find_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t->easy == easy; });
    if (it == transfers.end()) return;
    Transfer& t = **it;
    // An HTTP error such as 404 is still CURLE_OK here, so it sets status and leaves error empty.
    if (result == CURLE_OK) {
      // Read before Remove, which frees the easy handle.
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t.response.status);
    } else if (t.bodyTooLarge) {
      // Checked ahead of libcurl's own text, which would only speak of a write error.
      t.response.error = fmt::format("the response is longer than {} bytes", t.maxBodyBytes);
    } else {
      t.response.error = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(result);
    }
    // The caller may have dropped the request since Poll's sweep; the response is then discarded.
    if (auto request = t.request.lock()) {
      request->response_ = std::move(t.response);
      request->done_ = true;
    }
    Remove(static_cast<std::size_t>(it - transfers.begin()));
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  if (impl_->multi == nullptr) log::Error("http: libcurl could not make a request group; every request will fail");
}

// Transfers go first, while the multi handle they are attached to still exists. Requests that
// callers still hold stay not done.
HttpClient::~HttpClient() {
  while (!impl_->transfers.empty()) impl_->Remove(impl_->transfers.size() - 1);
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  // Gives every early failure the same shape, a finished request with an error, so callers need no
  // null check. An unfinished Transfer is freed when Get returns.
  auto fail = [&](std::string why) {
    request->response_.error = std::move(why);
    request->done_ = true;
    return request;
  };
  if (!StartsWithHttps(url)) return fail("only https:// addresses are fetched");
  if (impl_->multi == nullptr) return fail("libcurl is not available");

  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (t->easy == nullptr) return fail("libcurl could not make a request");
  t->request = request;
  t->keepBody = options.keepBody;
  t->maxBodyBytes = options.maxBodyBytes;
  CURL* e = t->easy;
  // libcurl reads a timeout of 0 as no limit, hence the floor: 0.0004 seconds truncates to 0 ms
  // and becomes 1 ms.
  const long timeoutMs = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000.0));
  // The first refused option short-circuits the rest, and the request then fails as a whole
  // instead of running with part of its settings.
  bool set = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  // The value 2 makes libcurl check that the certificate names the requested host.
  set = set && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
  // The threaded resolver needs no signals, and signals would hit the game's threads.
  set = set && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_USERAGENT, "bonefall") == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get()) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody) == CURLE_OK;
  set = set && curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()) == CURLE_OK;
  if (!options.caFile.empty()) set = set && curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK;
  if (!set) return fail("libcurl refused the request's settings");
  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) return fail("libcurl could not start the request");
  // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to
  // libcurl above stay valid.
  impl_->transfers.push_back(std::move(t));
  return request;
}

void HttpClient::Poll() {
  if (impl_->multi == nullptr) return;
  // Runs backwards because Remove shifts later entries: removing index 2 of 4 moves entry 3,
  // already visited, into its place. Dropped requests go before perform, so they do no further
  // work.
  for (std::size_t i = impl_->transfers.size(); i-- > 0;) {
    if (impl_->transfers[i]->request.expired()) impl_->Remove(i);
  }
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  // Finish takes the handle and result by value, because the message does not outlive the removal
  // of its handle.
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg == CURLMSG_DONE) impl_->Finish(message->easy_handle, message->data.result);
  }
}

// Counts dropped requests too until the next Poll removes them.
std::size_t HttpClient::InFlight() const { return impl_->transfers.size(); }

}  // namespace bf
