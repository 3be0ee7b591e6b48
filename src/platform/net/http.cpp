/*
 * Keeps all running transfers on one curl multi handle and moves them forward together at each
 * poll. The session is made at the first request, so polling before that does nothing. A poll
 * drops abandoned transfers, lets curl exchange bytes, then checks each transfer's pace, calls its
 * listener and erases it once done.
 */
#include "platform/net/http.h"

#include <list>

#include "platform/net/transfer.h"

namespace Zandory {
namespace {

/// A frame stops asking for more once this much has arrived, which bounds both its length and the size of a batch.
constexpr std::int64_t bytes_per_frame = 2 << 20;

}  // namespace

float HttpResponse::progress() const {
  if (state == HttpState::finished) return 1;
  // An unknown length compares as less than 0, so it gives 0 just as an empty body does, and
  // nothing is divided by zero. 512 of 2048 bytes give 0.25.
  return length > 0 ? static_cast<float>(received) / static_cast<float>(*length) : 0;
}

class Http::Session {
 public:
  Session() {
    if (!multi_) throw std::runtime_error("the HTTP client did not start");
  }

  Transfer& add(HttpRequest request, const Limits& limits) {
    // A list never moves its elements. Curl holds each transfer's address, so a vector would not
    // do.
    return transfers_.emplace_back(multi_.get(), std::move(request), limits);
  }

  void poll(const Limits& limits) {
    // The transfer holds one reference to the response itself; a count of 1 means that nobody else
    // is waiting for it.
    transfers_.remove_if(
        [](const Transfer& transfer) { return !transfer.listener && transfer.response.use_count() == 1; });
    if (transfers_.empty()) return;
    exchange();

    // A listener may add transfers; those wait for the next frame.
    auto transfer = transfers_.begin();
    // The count is taken beforehand, and adding to a list leaves `transfer` valid.
    for (std::size_t left = transfers_.size(); left > 0; --left) {
      transfer->check_pace(limits);
      HttpResponse& response = *transfer->response;
      if (response.done() || (transfer->request.streamed && !response.body.empty())) transfer->listener(response);
      if (transfer->request.streamed) response.body.clear();
      transfer = response.done() ? transfers_.erase(transfer) : std::next(transfer);
    }
  }

 private:
  std::int64_t received() const {
    std::int64_t sum = 0;
    for (const Transfer& transfer : transfers_) sum += transfer.response->received;
    return sum;
  }

  /// Lets curl work for as long as bytes keep coming, up to the frame's share.
  void exchange() {
    const std::int64_t enough = received() + bytes_per_frame;
    int running = 0;
    // Starting from -1 guarantees one pass even when nothing has been received. A pass that brings
    // no bytes ends the loop.
    for (std::int64_t before = -1; received() > before && received() < enough;) {
      before = received();
      curl_multi_perform(multi_.get(), &running);
    }
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
      if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).finish(message->data.result);
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{
      curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup};
  // Declared after `multi_` and so destroyed before it, because each transfer takes its handle out
  // of the multi handle as it goes.
  std::list<Transfer> transfers_;
};

Http::Http() = default;
Http::~Http() = default;

void Http::send(HttpRequest request, Listener listener) {
  session().add(std::move(request), limits).listener = std::move(listener);
}

std::shared_ptr<const HttpResponse> Http::fetch(HttpRequest request) {
  return session().add(std::move(request), limits).response;
}

void Http::poll() {
  if (session_) session_->poll(limits);
}

Http::Session& Http::session() {
  if (!session_) session_ = std::make_unique<Session>();
  return *session_;
}

}  // namespace Zandory
