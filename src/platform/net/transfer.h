#pragma once

#include <curl/curl.h>

#include <array>

#include "platform/net/http.h"

namespace Zandory {

/// One request of `Http`, which is part of a curl multi handle for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, const Http::Limits& limits);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  /// The transfer that an easy handle belongs to.
  static Transfer& of(CURL* handle);

  void finish(CURLcode result);
  /// Ends a transfer that is connected and has heard nothing for too long, or too little.
  void check_pace(const Http::Limits& limits);

  const HttpRequest request;
  const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
  Http::Listener listener;

 private:
  using RealTime = std::chrono::steady_clock;

  static std::size_t on_header(char* data, std::size_t, std::size_t size, void* self) noexcept;
  static std::size_t on_body(char* data, std::size_t, std::size_t size, void* self) noexcept;
  static int on_connected(void* self, char*, char*, int, int) noexcept;

  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_.get(), option, value);
  }

  std::string encoded(const Form& form) const;
  void read_status();
  HttpState state_after(CURLcode result) const;

  CURLM* multi_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::array<char, CURL_ERROR_SIZE> error_{};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  std::optional<RealTime::time_point> last_heard_;
  /// Where the current span of the low-speed check began, and what had been received then.
  std::optional<RealTime::time_point> span_start_;
  std::int64_t received_at_span_start_ = 0;
};

}  // namespace Zandory
