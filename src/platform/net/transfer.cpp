/*
 * Sets up one curl easy handle for a request and turns curl's callbacks and result into an
 * `HttpResponse`. The callbacks get the transfer back through an untyped pointer, note when the
 * network was last heard and fill in the response. `finish` settles the state, whether curl
 * reports a result, `check_pace` runs out of patience or the handle could not be added.
 */
#include "platform/net/transfer.h"

#include "platform/core/text.h"

namespace Zandory {
namespace {

constexpr long most_redirects = 5;

/// A proxy would take such an address for its own.
bool is_loopback(std::string_view url) {
  // The closing colon is part of the match, so an address without a port goes the usual way.
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// Curl keeps pointers to this object and to its error buffer, so a transfer has to stay at one
// address for as long as its handle lives.
Transfer::Transfer(CURLM* multi, HttpRequest given, const Http::Limits& limits)
    : request(std::move(given)), multi_(multi) {
  if (!handle_) throw std::bad_alloc();
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, request.allow_file ? "http,https,file" : "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, most_redirects);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largest_body));
  set(CURLOPT_ERRORBUFFER, error_.data());
  set(CURLOPT_HEADERFUNCTION, on_header);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, on_body);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PREREQFUNCTION, on_connected);
  set(CURLOPT_PREREQDATA, this);
  if (is_loopback(request.url)) set(CURLOPT_PROXY, "");
  // Curl copies the text with this option, so the temporary string may go at the end of the
  // statement.
  if (request.form) set(CURLOPT_COPYPOSTFIELDS, encoded(*request.form).c_str());
  if (request.streamed) {
    // Curl does not copy the list. `headers_` is declared before `handle_` and so outlives it.
    headers_.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    set(CURLOPT_HTTPHEADER, headers_.get());
  }
  // A failure here does not throw; the transfer is already done, and the next poll reports it.
  if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK) finish(CURLE_FAILED_INIT);
}

// The handle has to leave the multi handle before `handle_` cleans it up, which happens after this
// body.
Transfer::~Transfer() { curl_multi_remove_handle(multi_, handle_.get()); }

Transfer& Transfer::of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<Transfer*>(transfer);
}

void Transfer::finish(CURLcode result) {
  // Comes first, because `state_after` looks at the status. A reply without a body never reached
  // `on_body`, so this may be the first reading.
  read_status();
  if (result == CURLE_OK && response->status == 0) response->status = 200;  // A file has none of its own.
  response->state = state_after(result);
  if (result != CURLE_OK) {
    // The buffer may be empty, as when `check_pace` ends the transfer; curl's general text for the
    // code serves then.
    response->error = error_.front() ? error_.data() : curl_easy_strerror(result);
  } else if (!response->good_status()) {
    response->error = fmt::format("{} {}", response->status, response->reason);
  }
}

// Until the connection stands there is nothing to measure, and curl's own connect timeout applies.
// The session erases a transfer ended here in the same pass.
void Transfer::check_pace(const Http::Limits& limits) {
  if (response->done() || !last_heard_) return;
  const RealTime::time_point now = RealTime::now();
  if (now - *last_heard_ > limits.stall_timeout) return finish(CURLE_OPERATION_TIMEDOUT);

  if (!span_start_) span_start_ = now;
  const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(now - *span_start_);
  if (span < limits.low_speed_time) return;
  const std::int64_t received = response->received - received_at_span_start_;
  // Multiplied out to avoid a rounding division. With 1024 bytes a second over 30,000 ms the reply
  // needs 30,720 bytes; 30,000 bytes give 30,000,000 against 30,720,000 and end it.
  if (received * 1000 < limits.low_speed_limit * span.count()) return finish(CURLE_OPERATION_TIMEDOUT);
  // Each span is judged alone, so a fast beginning does not make up for a later crawl.
  span_start_ = now;
  received_at_span_start_ = response->received;
}

// Called for each header line. After a redirect the new reply's status line replaces the old
// reason. The unnamed size is 1 by curl's rule, so `size` is in bytes.
std::size_t Transfer::on_header(char* data, std::size_t, std::size_t size, void* self) noexcept {
  Transfer& transfer = *static_cast<Transfer*>(self);
  transfer.last_heard_ = RealTime::now();
  if (const std::string_view line(data, size); line.starts_with("HTTP/")) {
    // The reason starts at the second space. "HTTP/2 404" has only one, which leaves the reason
    // empty.
    const std::size_t gap = line.find(' ', line.find(' ') + 1);  // "HTTP/1.1 404 Not Found"
    transfer.response->reason = gap == line.npos ? "" : trimmed(line.substr(gap));
  }
  return size;
}

std::size_t Transfer::on_body(char* data, std::size_t, std::size_t size, void* self) noexcept {
  Transfer& transfer = *static_cast<Transfer*>(self);
  HttpResponse& response = *transfer.response;
  transfer.last_heard_ = RealTime::now();
  // By the first bytes of the body the headers are complete, so a streamed request's listener sees
  // the status with its first batch.
  if (response.received == 0) transfer.read_status();
  response.received += static_cast<std::int64_t>(size);
  // Checked before the bytes are stored. An announced length over the limit fails at the first
  // batch, an unannounced one as soon as the sum passes it.
  if (std::max(response.received, response.length.value_or(0)) > transfer.request.largest_body) {
    // Makes curl end with CURLE_WRITE_ERROR, which `state_after` reports as aborted.
    return CURL_WRITEFUNC_ERROR;
  }
  // A body that says how long it is grows once.
  if (response.body.empty() && !transfer.request.streamed && response.length) response.body.reserve(*response.length);
  const ByteView bytes = bytes_of({data, size});
  response.body.insert(response.body.end(), bytes.begin(), bytes.end());
  return size;
}

// Runs when the connection stands and the request is about to go out. Starting the clock here
// makes a server that accepts but never answers count as stalled, not as a connect timeout.
int Transfer::on_connected(void* self, char*, char*, int, int) noexcept {
  static_cast<Transfer*>(self)->last_heard_ = RealTime::now();
  return CURL_PREREQFUNC_OK;
}

// Names and values are escaped one by one, so that separators inside them survive: a = "1 2" and b
// = "&" become "a=1%202&b=%26".
std::string Transfer::encoded(const Form& form) const {
  const auto escaped = [&](const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> result(
        curl_easy_escape(handle_.get(), text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!result) throw std::bad_alloc();
    return std::string(result.get());
  };
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
  return body;
}

void Transfer::read_status() {
  long status = 0;
  // Curl also answers -1 when the length is unknown; `response->length` is then left as it was.
  curl_off_t length = -1;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  response->status = static_cast<int>(status);
  if (length >= 0) response->length = length;
}

HttpState Transfer::state_after(CURLcode result) const {
  const bool answered = response->status != 0;
  switch (result) {
    case CURLE_OK: return HttpState::finished;
    case CURLE_OPERATION_TIMEDOUT: return last_heard_ ? HttpState::stalled : HttpState::connect_timeout;
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED: return HttpState::aborted;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return HttpState::no_response;
    case CURLE_PARTIAL_FILE: return HttpState::cut_short;
    // Connected but without a status means that what answered did not speak HTTP. A local file has
    // no status either, so its failures stay plain errors.
    default:
      return last_heard_ && !answered && !request.url.starts_with("file:") ? HttpState::no_response : HttpState::error;
  }
}

}  // namespace Zandory
