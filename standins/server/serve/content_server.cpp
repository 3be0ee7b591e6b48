/*
 * Runs an HTTP server on the loopback address that answers the API from the catalogue and hands
 * out bundles and icons. The constructor sets the options and routes, binds the port, and only
 * then starts the listening thread; the destructor stops the server before joining that thread.
 * Each catalogue request reads the catalogue anew, so edits show without a restart and the workers
 * share no parsed data.
 */
#include "serve/content_server.h"

#include <httplib.h>

#include <fstream>

#include "serve/catalogue.h"

namespace Zandory::Server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char loopback[] = "127.0.0.1";
constexpr std::size_t workers = 4;
constexpr std::size_t piece_size = 256 << 10;

/// Wraps the data that `answer` gives, or the reason it throws.
httplib::Server::Handler api(std::function<Json(const Request&)> answer) {
  return [answer = std::move(answer)](const Request& request, Response& response) {
    Json reply;
    try {
      reply = {{"code", 200}, {"data", answer(request)}};
    } catch (const std::exception& error) {
      // The failure is told in the body's "code"; the HTTP status is left alone.
      reply = {{"code", 400}, {"err_msg", error.what()}};
    }
    // Text that is not valid UTF-8, perhaps echoed in an error message, would make dump throw
    // outside the try block, so bad bytes are replaced.
    response.set_content(reply.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
  };
}

void send_file(const std::filesystem::path& path, Response& response) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  if (missing) {
    response.status = 404;
    return;
  }
  // The library calls the provider after this function has returned and stores it in a copyable
  // std::function, hence the shared pointer to a stream that cannot be copied.
  const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
  const auto send_piece = [file](std::size_t offset, std::size_t left, httplib::DataSink& sink) {
    std::string piece(std::min(left, piece_size), '\0');
    file->seekg(static_cast<std::streamoff>(offset));
    // Sends at most 256 KiB a call, so a 600 KiB file goes out as 256, 256 and 88. A short read
    // returns false, which ends the transfer.
    return file->read(piece.data(), std::ssize(piece)) && sink.write(piece.data(), piece.size());
  };
  response.set_content_provider(size, path.extension() == ".png" ? "image/png" : "application/octet-stream",
                                send_piece);
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path root, int port)
    : root_(std::move(root)), http_(std::make_unique<httplib::Server>()) {
  http_->new_task_queue = [] { return new httplib::ThreadPool(workers); };
  http_->set_keep_alive_max_count(1);  // An idle connection would hold a worker.
  http_->set_tcp_nodelay(true);
  add_routes();
  bind(port);
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

ContentServer::~ContentServer() {
  http_->stop();
  listener_.join();
}

void ContentServer::add_routes() {
  // The first "sex" of a form is "1" for male, whether it is the caller's or the common one.
  const auto catalogue = [this](const Request& request) {
    return Catalogue(root_, request.get_param_value("sex") == "1" ? "male" : "female", url());
  };
  http_->Post("/v1/get_version_check", api([](const Request&) { return Json{{"is_change", "0"}}; }));
  http_->Post("/v1/get_body_type_list_info",
              api([=](const Request& request) { return catalogue(request).body_types(); }));
  http_->Post("/v1/get_body_list_info",
              api([=](const Request& request) { return catalogue(request).page(request.get_param_value("type")); }));
  http_->Post("/v1/get_suit_list_info", api([=](const Request& request) { return catalogue(request).page("suit"); }));
  http_->Post("/v1/get_old2new_data", api([=](const Request& request) {
                return catalogue(request).successors(request.get_param_value("res_name"));
              }));
  // The name starts with a word character and holds no further slash, so it lies directly in one
  // of the two folders. The group leaves out the leading slash, because appending an absolute path
  // would replace root_.
  http_->Get(R"(/((?:bundles|icons)/\w[\w.-]{0,200}))", [this](const Request& request, Response& response) {
    send_file(root_ / request.matches[1].str(), response);
  });
}

void ContentServer::bind(int port) {
  // The library would share the port with another server, and lets only five connections wait.
  const auto listening = std::make_shared<int>(-1);
  http_->set_socket_options([listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listening = socket;
  });
  // bind_to_any_port gives the port or -1, bind_to_port only success or failure; both are brought
  // to a port or -1.
  port_ = port == 0 ? http_->bind_to_any_port(loopback) : http_->bind_to_port(loopback, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  // Calling listen again on a socket that already listens raises its queue limit.
  listen(*listening, SOMAXCONN);
}

}  // namespace Zandory::Server
