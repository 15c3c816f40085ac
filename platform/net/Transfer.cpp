#include "platform/net/Transfer.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr long kMostRedirections = 5;
constexpr std::size_t kMostHeaders = 200;

bool hasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' ' && letter != '\t'; });
}

bool isSecure(std::string_view url) { return toLower(url).starts_with("https://"); }

bool isWebAddress(std::string_view url) {
  return (isSecure(url) || toLower(url).starts_with("http://")) && !hasControlCharacter(url);
}

}  // namespace

Transfer::Transfer(CURLM* connections, HttpRequest request) : connections_(connections), request_(std::move(request)) {
  response_.url = request_.url;
  if (!isWebAddress(request_.url)) {
    fail("not an http or https address");
  } else if (!addHeaders()) {
    fail("a header has a line break or a malformed name");
  } else {
    configure();
    if (curl_multi_add_handle(connections_, handle_.get()) != CURLM_OK) fail("the request could not be started");
  }
}

Transfer::~Transfer() { curl_multi_remove_handle(connections_, handle_.get()); }

Transfer& Transfer::of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<Transfer*>(transfer);
}

void Transfer::finish(CURLcode result) {
  long status = 0;
  const char* url = nullptr;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle_.get(), CURLINFO_EFFECTIVE_URL, &url);
  response_.status = static_cast<int>(status);
  if (url) response_.url = url;

  if (result != CURLE_OK) fail(curl_easy_strerror(result));
  if (status / 100 != 2) fail(fmt::format("the server answered {}", status));
  finished_ = true;
}

void Transfer::fail(std::string_view problem) {
  if (std::exchange(finished_, true)) return;
  // The query may hold identifiers that don't belong in a log.
  response_.error =
      fmt::format("{}: {}", percentEncode(request_.url.substr(0, request_.url.find('?')), ":/%"), problem);
}

std::size_t Transfer::expectedBytes() const {
  curl_off_t size = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  return std::max<curl_off_t>(size, 0);
}

bool Transfer::addHeaders() {
  for (const auto& [name, value] : request_.headers) {
    if (name.empty() || percentEncode(name) != name || hasControlCharacter(value)) return false;
    // libcurl drops a header that ends with its colon, and sends one that ends with a semicolon as empty.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  return true;
}

void Transfer::configure() {
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); };
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, replaceAll(request_.url, " ", "%20").c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure(request_.url) ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirections);
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise, dropping a request would wait for its name look-up to end.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_USERAGENT, "hollowmere2");
  set(CURLOPT_HTTPHEADER, headers_.get());
  set(CURLOPT_WRITEFUNCTION, takeBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_HEADERFUNCTION, takeHeader);
  set(CURLOPT_HEADERDATA, this);
  if (request_.url.starts_with("http://127.0.0.1")) set(CURLOPT_NOPROXY, "127.0.0.1");
  if (request_.method == HttpMethod::Post) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }
}

std::size_t Transfer::takeBody(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  if (self.response_.body.size() + size > self.request_.mostBytes) {
    self.fail("the reply is too large");
    return CURL_WRITEFUNC_ERROR;
  }
  self.response_.body.append(data, size);
  return size;
}

std::size_t Transfer::takeHeader(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
  auto& headers = static_cast<Transfer*>(transfer)->response_.headers;
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    headers.clear();  // They were those of a redirection.
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers[toLower(line.substr(0, colon))] = trim(line.substr(colon + 1));
  }
  return headers.size() <= kMostHeaders ? size : CURL_WRITEFUNC_ERROR;
}

}  // namespace platform
