#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zandory {

/// A server on loopback that sends exactly the bytes it is told to, however wrong, and then hangs up.
class ScriptedServer {
 public:
  struct Reply {
    std::string bytes;
    /// Goes silent after that many bytes, until `release`.
    std::optional<std::size_t> hold_after;
    /// Once released, resets the connection in place of sending the rest.
    bool reset = false;
    /// Sends one byte after another from there on, `trickle_every` apart, as long as the client listens.
    std::optional<std::size_t> trickle_after = std::nullopt;
    std::chrono::milliseconds trickle_every{20};

    /// This reply, going silent before its last `count` bytes.
    Reply holding_back(std::size_t count) const { return {bytes, bytes.size() - count}; }
    /// This reply, sent a byte at a time after its first `count` bytes.
    Reply trickling_after(std::size_t count) const {
      Reply slow = *this;
      slow.trickle_after = count;
      return slow;
    }
    /// This reply without its last `count` bytes.
    Reply cut(std::size_t count) const { return {bytes.substr(0, bytes.size() - count)}; }
    /// This reply, reset by the server before its last `count` bytes.
    Reply reset_before(std::size_t count) const { return {bytes, bytes.size() - count, true}; }
  };

  struct Request {
    std::string path;
    std::string body;
  };

  /// A well-formed reply.
  static Reply reply(const std::string& body, const std::string& status = "200 OK");
  static Reply without_length(const std::string& body) { return {"HTTP/1.1 200 OK\r\n\r\n" + body}; }
  /// Nothing listens here.
  static std::string refusing_url() { return "http://127.0.0.1:1/"; }

  ScriptedServer();
  ~ScriptedServer();

  /// Answers `path`, which has no "/" in front, so from now on, whatever query follows it. Gives its URL. Other paths
  /// get a 404.
  std::string serve(const std::string& path, Reply reply);
  std::string serve(const std::string& path, const std::string& body) { return serve(path, reply(body)); }
  std::string url(const std::string& path = "") const;

  /// Lets every held reply go on, now and later.
  void release();
  std::vector<Request> requests() const;

 private:
  struct Connection {
    int socket;
    std::atomic<bool> answered = false;
    std::thread thread;
  };

  void answer(Connection& connection);
  /// Closes the connections that have been answered, so that a long run does not use up the sockets.
  void reap();

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_changed_;
  bool released_ = false;
  std::atomic<bool> closing_ = false;
  /// Shared, so that a large reply is not copied for each connection.
  std::map<std::string, std::shared_ptr<const Reply>> replies_;
  std::vector<Request> requests_;
  std::list<Connection> connections_;
  std::thread acceptor_;
};

}  // namespace Zandory
