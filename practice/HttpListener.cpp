#include "practice/HttpListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "practice/Config.h"
#include "practice/Pictures.h"

namespace practice {
namespace {

constexpr size_t kMaxBodySize = 1 << 20;

// Reads the body itself: the library would take a form for URL-encoded, and refuse a long one.
httplib::Server::HandlerWithContentReader apiHandler(HttpListener::Api api) {
    return [api = std::move(api)](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, size_t size) {
            return body.append(data, size).size() <= kMaxBodySize;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            response.status = 400;
            return;
        }
        response.set_content(api(body, request.get_header_value("UserKey")), "application/json");
    };
}

void servePicture(const httplib::Request& request, httplib::Response& response) {
    if (const auto picture = pictureAt(request.path)) return response.set_content(*picture, "image/bmp");
    response.status = 404;
}

// The library's default would let two servers share one port.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpListener::HttpListener(int port, Api api) : server_(std::make_unique<httplib::Server>()), port_(port) {
    server_->Post(kApiPath, apiHandler(std::move(api)));
    server_->Get(R"(/images/\w\w/\w\w/\d{1,10}\.jpeg)", servePicture);
    server_->set_socket_options(reuseAddressOnly);
    server_->set_tcp_nodelay(true);
    // A connection kept alive would hold up the destructor.
    server_->set_keep_alive_max_count(1);

    if (port == 0) port_ = server_->bind_to_any_port(kHost);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kHost, port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing until the server runs.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    thread_.join();
}

}  // namespace practice
