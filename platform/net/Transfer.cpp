/*
 * Carries one request through a libcurl easy handle that joins a multi handle shared with others.
 * The constructor checks the address and headers before anything is sent; libcurl then hands the
 * reply to takeHeader and takeBody piece by piece. Whoever reads the multi handle's messages finds
 * the object again with of and calls finish, which ends the request or sends it on through
 * redirect. libcurl holds pointers to the object and its request, so neither may move meanwhile.
 */
#include "platform/net/Transfer.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr long kMostRedirections = 5;
constexpr std::size_t kMostHeaders = 200;

// As unsigned char, the bytes of UTF-8 letters count as 128 and above; as signed ones they would
// be negative and pass for control characters.
bool hasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' ' && letter != '\t'; });
}

bool isSecure(std::string_view url) { return toLower(url).starts_with("https://"); }

bool isWebAddress(std::string_view url) {
  return (isSecure(url) || toLower(url).starts_with("http://")) && !hasControlCharacter(url);
}

bool isRedirection(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The scheme, host and port of an address, with its scheme's port when it names none; empty when it can't be read.
std::string originOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  std::string origin;
  // The space after each part keeps them from running together. An https address on Host without a
  // port gives "https host 443 ", the same as one that names port 443.
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* value = nullptr;
    if (curl_url_get(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    origin += toLower(value) + " ";
    curl_free(value);
  }
  return origin;
}

}  // namespace

bool sameServer(const std::string& one, const std::string& other) {
  const std::string origin = originOf(one);
  return !origin.empty() && originOf(other) == origin;
}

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

// The handle must leave the multi handle before it is cleaned up. handle_ is declared last, so it
// is destroyed before the headers and body it points to.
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

  // A redirection is taken out first, since the status test below would fail it: 204 passes there,
  // 302 and 404 don't.
  if (result == CURLE_OK && isRedirection(status)) return redirect(status);
  if (result != CURLE_OK) fail(curl_easy_strerror(result));
  if (status / 100 != 2) fail(fmt::format("the server answered {}", status));
  // Set last, because fail does nothing once this is true.
  finished_ = true;
}

void Transfer::redirect(long status) {
  const char* next = nullptr;
  curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &next);
  if (!next || !isWebAddress(next)) return fail(fmt::format("the server answered {} without a web address", status));
  // The request's headers and body are meant for the server it was sent to, and for no other.
  if (!sameServer(response_.url, next)) return fail("the server sent the request to another server");
  // The fifth redirection is still followed and the sixth fails.
  if (++redirections_ > kMostRedirections) return fail("the server redirected it too often");

  // libcurl refuses to add a handle that is still in a multi handle; taking it out and adding it
  // again starts a new transfer with the same options. finished_ stays false, so the caller keeps
  // waiting.
  curl_multi_remove_handle(connections_, handle_.get());
  response_.url = next;
  response_.body.clear();
  response_.headers.clear();
  curl_easy_setopt(handle_.get(), CURLOPT_URL, next);
  // As browsers do: only 307 and 308 repeat a form.
  if (status != 307 && status != 308) curl_easy_setopt(handle_.get(), CURLOPT_HTTPGET, 1L);
  if (curl_multi_add_handle(connections_, handle_.get()) != CURLM_OK) fail("the request could not be started");
}

void Transfer::fail(std::string_view problem) {
  // The first problem stays: after takeBody reports a reply that is too large, the write error
  // that finish receives for it doesn't replace the message.
  if (std::exchange(finished_, true)) return;
  // The query may hold identifiers that don't belong in a log.
  response_.error =
      fmt::format("{}: {}", percentEncode(request_.url.substr(0, request_.url.find('?')), ":/%"), problem);
}

std::size_t Transfer::expectedBytes() const {
  curl_off_t size = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // libcurl gives -1 for an unknown length, which becomes 0.
  return std::max<curl_off_t>(size, 0);
}

bool Transfer::addHeaders() {
  for (const auto& [name, value] : request_.headers) {
    if (name.empty() || percentEncode(name) != name || hasControlCharacter(value)) return false;
    // libcurl drops a header that ends with its colon, and sends one that ends with a semicolon as empty.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // Appending copies the line and returns the list's head, so the list is released to it and
    // taken back without being freed between.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  return true;
}

void Transfer::configure() {
  // curl_easy_setopt takes variadic arguments, so each value must have the exact type its option
  // expects, hence 0L, 1L and the cast to curl_off_t.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); };
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, replaceAll(request_.url, " ", "%20").c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirections are followed here, where their address can be checked first.
  set(CURLOPT_FOLLOWLOCATION, 0L);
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
  // libcurl copies the string options above but not the body, which must stay unchanged in
  // request_. The explicit size lets it contain zero bytes.
  if (request_.method == HttpMethod::Post) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }
}

std::size_t Transfer::takeBody(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  // Tested before appending, so the body never exceeds the bound: with 90 of 100 bytes held, a
  // piece of 10 fits and one of 11 ends the request.
  if (self.response_.body.size() + size > self.request_.mostBytes) {
    self.response_.tooLarge = true;
    self.fail("the reply is too large");
    return CURL_WRITEFUNC_ERROR;
  }
  self.response_.body.append(data, size);
  return size;
}

// libcurl calls this once per header line, the status line included. A repeated name keeps only
// its last value and counts once, so it is the 201st different name that aborts the transfer.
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
