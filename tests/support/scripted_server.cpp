/*
 * Listens on a loopback port and answers every connection once, on a thread of its own, with the
 * raw bytes scripted for the requested path. The accepting thread adds connections and clears
 * finished ones, so the list needs no lock; the destructor touches it only after joining that
 * thread. The scripts, the recorded requests and the released flag are shared with the calling
 * threads under one mutex, which is let go while bytes are sent.
 */
#include "support/scripted_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace Zandory {
namespace {

std::optional<ScriptedServer::Request> read_request(int connection) {
  constexpr std::string_view length_header = "Content-Length: ", end_of_head = "\r\n\r\n";
  std::string text;
  std::array<char, 4096> piece{};
  for (ssize_t count = 0; (count = recv(connection, piece.data(), piece.size(), 0)) > 0;) {
    text.append(piece.data(), count);
    const std::size_t head = text.find(end_of_head), header = text.find(length_header);
    if (head == text.npos) continue;
    const std::string body = text.substr(head + end_of_head.size());
    // Without a length header `header` is npos, which is never below `head`, so the request counts
    // as complete once its head is in. With "Content-Length: 5" and three body bytes so far,
    // reading goes on.
    if (header < head && body.size() < std::stoul(text.substr(header + length_header.size()))) continue;
    // "GET /a/b?x=1 HTTP/1.1" gives the path "a/b?x=1": no leading slash, but the query is kept.
    const std::size_t path = text.find('/') + 1;
    return ScriptedServer::Request{text.substr(path, text.find(' ', path) - path), body};
  }
  return std::nullopt;
}

/// Whether the client took them all.
bool send_all(int connection, std::string_view bytes) {
  // `send` may take only part of the bytes. MSG_NOSIGNAL turns a client that hung up into a failed
  // call, where SIGPIPE would end the process.
  for (ssize_t count = 0; !bytes.empty() && (count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0;) {
    bytes.remove_prefix(count);
  }
  return bytes.empty();
}

/// A byte at a time, until the client hangs up or the server closes.
void trickle(int connection, std::string_view bytes, std::chrono::milliseconds every,
             const std::atomic<bool>& closing) {
  for (std::size_t at = 0; at < bytes.size() && !closing; ++at) {
    std::this_thread::sleep_for(every);  // A slow network's own time, which no test clock stands in for.
    if (!send_all(connection, bytes.substr(at, 1))) return;
  }
}

}  // namespace

ScriptedServer::Reply ScriptedServer::reply(const std::string& body, const std::string& status) {
  return {fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body)};
}

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays zero, so the kernel picks a free one, and `getsockname` writes it back into
  // `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, name, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] {
    for (int connection = 0; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      reap();
      // A list keeps this reference valid while other connections come and go; the thread uses it
      // until it ends.
      Connection& added = connections_.emplace_back(connection);
      added.thread = std::thread([this, &added] {
        answer(added);
        added.answered = true;
      });
    }
  });
}

ScriptedServer::~ScriptedServer() {
  closing_ = true;
  // Makes the blocked `accept4` fail, which ends the accepting loop. The descriptor is closed only
  // after the join, so the loop cannot run on a reused number.
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  // Must come before the joins below, or a thread holding back its reply would wait forever.
  release();
  for (Connection& connection : connections_) {
    {
      const std::scoped_lock lock(mutex_);  // A reset closes its socket under the lock.
      // Wakes a thread still blocked in `recv` or `send`. The lock is dropped before the join
      // because that thread may need it to finish.
      if (connection.socket >= 0) shutdown(connection.socket, SHUT_RDWR);
    }
    connection.thread.join();
    if (connection.socket >= 0) close(connection.socket);
  }
}

void ScriptedServer::reap() {
  connections_.remove_if([](Connection& connection) {
    if (!connection.answered) return false;
    connection.thread.join();
    if (connection.socket >= 0) close(connection.socket);
    return true;
  });
}

std::string ScriptedServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  // Replaces the pointer, not the reply behind it, so a connection already sending the old reply
  // can finish.
  replies_[path] = std::make_shared<const Reply>(std::move(reply));
  return url(path);
}

std::string ScriptedServer::url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}/{}", port_, path);
}

void ScriptedServer::release() {
  const std::scoped_lock lock(mutex_);
  released_ = true;
  released_changed_.notify_all();
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void ScriptedServer::answer(Connection& connection) {
  const int socket = connection.socket;
  if (const std::optional<Request> request = read_request(socket)) {
    std::unique_lock lock(mutex_);
    // Recorded before the first reply byte goes out, so a client that has its answer also finds
    // its request in `requests`.
    requests_.push_back(*request);
    auto found = replies_.find(request->path);
    // An exact match, query included, wins; otherwise "a?x=1" falls back to "a".
    if (found == replies_.end()) found = replies_.find(request->path.substr(0, request->path.find('?')));
    const std::shared_ptr<const Reply> script =
        found == replies_.end() ? std::make_shared<const Reply>(reply("nothing here", "404 Not Found")) : found->second;
    lock.unlock();

    const std::string_view bytes = script->bytes;
    if (script->trickle_after) {
      send_all(socket, bytes.substr(0, *script->trickle_after));
      trickle(socket, bytes.substr(*script->trickle_after), script->trickle_every, closing_);
      shutdown(socket, SHUT_WR);
      return;
    }
    // With 100 bytes and `hold_after` 90, this sends 90 and the last 10 wait for `release`.
    // Without `hold_after` everything goes out here.
    send_all(socket, bytes.substr(0, script->hold_after.value_or(bytes.size())));
    if (script->hold_after) {
      lock.lock();
      released_changed_.wait(lock, [this] { return released_; });
      if (script->reset) {
        // Lingering for zero seconds makes `close` send a reset in place of an orderly end.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(std::exchange(connection.socket, -1));
        return;
      }
      lock.unlock();
      send_all(socket, bytes.substr(*script->hold_after));
    }
  }
  // Tells the client that the reply is over, but leaves the descriptor open for `reap` or the
  // destructor to close.
  shutdown(socket, SHUT_WR);
}

}  // namespace Zandory
