// One request as libcurl carries it out. For the platform's own use.
#pragma once

#include <memory>
#include <string_view>

#include <curl/curl.h>

#include "platform/net/Http.h"

namespace platform {

class Transfer {
 public:
  /// A request that can't be sent is finished from the start.
  Transfer(CURLM* connections, HttpRequest request);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  /// The transfer that libcurl knows by `handle`.
  [[nodiscard]] static Transfer& of(CURL* handle);

  /// Only the first of these calls counts.
  void finish(CURLcode result);
  void fail(std::string_view problem);

  [[nodiscard]] bool finished() const { return finished_; }
  [[nodiscard]] const HttpResponse& response() const { return response_; }
  [[nodiscard]] std::size_t expectedBytes() const;

 private:
  [[nodiscard]] bool addHeaders();
  void configure();
  /// Follows a redirection within the server that was asked, or fails the request.
  void redirect(long status);
  static std::size_t takeBody(char* data, std::size_t one, std::size_t size, void* transfer);
  static std::size_t takeHeader(char* data, std::size_t one, std::size_t size, void* transfer);

  CURLM* connections_;
  HttpRequest request_;
  HttpResponse response_;
  bool finished_ = false;
  long redirections_ = 0;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace platform
