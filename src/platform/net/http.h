#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/global.h"
#include "platform/storage/files.h"

namespace Zandory {

/// Form fields in the order they are sent. A name may occur twice.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  /// Makes the request a POST.
  std::optional<Form> form = std::nullopt;
  /// Hands the body over in batches as it arrives, and asks the caches on the way for a fresh copy.
  bool streamed = false;
  /// Admits a "file:" URL. Never set it for a URL that came from outside.
  bool allow_file = false;
  /// A body announced as longer is refused before it is read, and one sent without a length is cut off as it grows
  /// past.
  std::int64_t largest_body = std::int64_t{256} << 20;
};

enum class HttpState {
  running,
  /// The whole reply has arrived, whatever its status.
  finished,
  /// The connection ended before the body did.
  cut_short,
  /// Nobody answered, or not in HTTP.
  no_response,
  connect_timeout,
  /// Nothing arrived for `Http::stall_timeout`, or too little for `Http::low_speed_time`.
  stalled,
  /// The body is longer than `HttpRequest::largest_body`.
  aborted,
  /// Anything else, such as a URL that is none or a certificate that does not verify.
  error,
};

/// A reply as far as it has come.
struct HttpResponse {
  HttpState state = HttpState::running;
  /// 200 for a local file, and 0 while there is none.
  int status = 0;
  /// The text beside the status, such as "Not Found".
  std::string reason;
  /// The body's length, if the server announced it.
  std::optional<std::int64_t> length;
  std::int64_t received = 0;
  /// All that has arrived; for a streamed request, what has arrived since the listener was last called.
  Bytes body;
  /// What went wrong, once it is `done` and not `ok`.
  std::string error;

  bool done() const { return state != HttpState::running; }
  bool good_status() const { return (status >= 200 && status <= 299) || status == 304; }
  bool ok() const { return state == HttpState::finished && good_status(); }
  /// From 0 to 1. Without an announced length it is 0 until the end.
  float progress() const;
};

/// Runs any number of requests side by side, on the main thread and without blocking it. Redirects are followed, to
/// HTTP and HTTPS only, and certificates are verified. Nothing is reported before the next frame.
class Http {
 public:
  using Listener = Callback<HttpResponse&>;

  Http();
  ~Http();

  /// Calls `listener` once when the request is `done`, and before that with each batch of a streamed one. The listener
  /// may take the body. The request is abandoned when the listener's owner goes.
  void send(HttpRequest request, Listener listener);

  /// For routines: `while (!reply->done()) co_await next_frame();`. The request is abandoned when the reply is let go.
  std::shared_ptr<const HttpResponse> fetch(HttpRequest request);

  /// Moves what can be moved without waiting, and calls the listeners. Once a frame.
  void poll();

  /// How long a request may wait and crawl, in real time, since the network knows no other.
  struct Limits {
    std::chrono::milliseconds connect_timeout{10'000};
    /// A silence this long ends a request.
    std::chrono::milliseconds stall_timeout{15'000};
    /// So does a reply that brings fewer than `low_speed_limit` bytes a second over each `low_speed_time` once it has
    /// connected, however steadily it trickles. A slow mobile link brings several times as much.
    std::int64_t low_speed_limit = 1024;
    std::chrono::milliseconds low_speed_time{30'000};
  };
  Limits limits;

 private:
  class Session;

  Session& session();

  std::unique_ptr<Session> session_;
};

inline Http& http() { return global<Http>(); }

}  // namespace Zandory
