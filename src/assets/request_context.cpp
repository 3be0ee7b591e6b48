/*
 * Completes request URLs, sends requests, and puts a failed reply into words for both the log and
 * the caller.
 */
#include "assets/request_context.h"

#include "shell/help.h"

namespace Zandory::NetworkService {
namespace {

// Handlers are tied to this one global object, so they do not depend on the lifetime of whoever
// asked.
struct Owner : Tracked {};

// The body matters only for a reply that came with an error status; in the other states the text
// comes from the state or the transport's error.
std::string failure_text(const HttpResponse& response, std::string_view body) {
  switch (response.state) {
    case HttpState::finished:
      return fmt::format(
          "Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
          response.status, response.reason, body);
    case HttpState::aborted: return "Request Aborted!";
    case HttpState::connect_timeout: return Help::ConnectionTimedOut;
    case HttpState::stalled: return Help::TIMEOUT;
    default: return "Request Finished with Error! " + (response.error.empty() ? "No Exception" : response.error + "\n");
  }
}

}  // namespace

std::string getRequestUrl(const std::string& requestUrl) {
  // The two are joined as they are: the base ends in "/", so a path starts without one, as
  // "v1/get_version_check" does.
  return requestUrl.starts_with("http") ? requestUrl : ZandoryInterface::BaseURL() + requestUrl;
}

void send(HttpRequest request, std::function<void(HttpResponse&)> handler) {
  http().send(std::move(request), {global<Owner>(), std::move(handler)});
}

std::string log_failure(const HttpResponse& response, std::string_view body) {
  std::string text = failure_text(response, body);
  if (response.state == HttpState::finished || response.state == HttpState::aborted) {
    log_warning("{}", text);
  } else {
    log_error("{}", text);
  }
  return text;
}

}  // namespace Zandory::NetworkService
