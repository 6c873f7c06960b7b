#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace practice {

// Serves the API and the pictures on threads of its own for as long as it exists.
class HttpListener {
public:
    static constexpr char kApiPath[] = "/api.php";
    using Api = std::function<std::string(const std::string& body, const std::string& userKey)>;

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    HttpListener(int port, Api api);
    ~HttpListener();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace practice
