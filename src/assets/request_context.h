#pragma once

#include "assets/network_service.h"
#include "platform/net/http.h"

// What the three kinds of request of `NetworkService` share.
namespace Zandory::NetworkService {

/// Travels with a request and comes back with its reply. Each kind fills in its own fields.
struct RequestContext {
  ResultCallback HTTPRequestSuccessAction;
  FailCallback HTTPRequestFailAction;

  ResultCallback CallBackImageDownLoadResult;
  std::shared_ptr<Texture> texture;
  std::string imageSavePath;

  /// A download's time stamp.
  std::string times;
  bool bDownloadForOtherCharator = false;
};

/// Sends a request that goes on for as long as the engine does, whatever becomes of whoever asked for it.
void send(HttpRequest request, std::function<void(HttpResponse&)> handler);

/// Logs why a request is done and not `ok`, and gives that text. `body` is that of a reply with an error status.
std::string log_failure(const HttpResponse& response, std::string_view body = {});

}  // namespace Zandory::NetworkService
