#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Zandory::Server {

/// The server API and the catalogue's files on 127.0.0.1, from threads of its own, for as long as it lives.
class ContentServer {
 public:
  /// `root` is the catalogue's folder. Port 0 takes any free one. Throws when it cannot listen.
  explicit ContentServer(std::filesystem::path root, int port = 0);
  ~ContentServer();

  int port() const { return port_; }
  /// Ends in "/".
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  void add_routes();
  void bind(int port);

  std::filesystem::path root_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> http_;
  std::thread listener_;
};

}  // namespace Zandory::Server
