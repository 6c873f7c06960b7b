/*
 * Runs the practice server on real sockets, with HTTP posts for the account and the settings and
 * framed JSON over TCP for the rooms and the broadcast. A session signs in as a guest, takes the
 * ports from the settings it is sent, and logs in on both sockets with that guest's id and key.
 * The other tests cover the address of a picture and a port that is already in use.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <json/writer.h>

#include <future>

#include "Utils/Json.h"
#include "net/Frame.h"
#include "net/MD5.h"
#include "practice/Server.h"

namespace practice {
namespace {

class Socket {
public:
    explicit Socket(int port) {
        // Without a limit a silent server would block recv for good; after 60 seconds it gives up
        // and receive returns null.
        const timeval patience{.tv_sec = 60};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Socket() { close(fd_); }

    void send(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Null once the server has closed the connection.
    Json::Value receive() {
        // Asking the reader after every byte means that no byte of the following frame is taken
        // from the socket early.
        for (char byte; recv(fd_, &byte, 1, 0) == 1;) {
            reader_.feed({&byte, 1});
            if (const auto body = reader_.next()) return frame::decode(*body).value();
        }
        return {};
    }

private:
    int fd_ = socket(AF_INET, SOCK_STREAM, 0);
    frame::Reader reader_;
};

Json::Value post(const Server& server, const std::string& body, const std::string& userKey = "") {
    const auto answer =
        httplib::Client(server.imageUrl())
            .Post("/api.php", {{"UserKey", userKey}}, body, "application/x-www-form-urlencoded");
    return answer ? json::parse(answer->body).value()["resultMap"] : Json::Value();
}

void signInAndPlay(const Server& server) {
    const Json::Value me = post(server, "action=LoginVisit&password=&userId=&");
    const auto call = [&](const std::string& pairs) {
        return post(server, fmt::format("{}&uid={}&", pairs, me["uid"].asInt()), me["skey"].asString());
    };
    const std::string longText(20'000, '+');
    // The escape %26 has to come back as an ampersand, while the pluses come back as pluses and
    // not as the spaces of form encoding.
    EXPECT_EQ(call("action=Feedback&content=%26" + longText)["content"], "&" + longText);

    const Json::Value config = call("action=SysConfig");
    const std::string login =
        frame::encode(json::object({{"cmd", 1001}, {"uid", me["uid"]}, {"skey", me["skey"]}}));
    Socket room(config["venue_conf"][0]["port"].asInt());
    room.send(login);
    EXPECT_EQ(room.receive()["cmd"], 4000);

    Socket broadcast(config["bigHorn"]["port"].asInt());
    // Three frames leave in one send. The answer to the last one shows that the text in the
    // middle, which is no JSON, did not cost the connection.
    broadcast.send(login + frame::encodeText("not JSON") +
                   frame::encode(json::object({{"cmd", 1006}, {"buddy_uid", 100001}, {"str", "Hi"}})));
    EXPECT_EQ(broadcast.receive()["str"], "Hi");
    EXPECT_EQ(broadcast.receive()["uid"], 100001) << "the bot answers by the real clock";
    broadcast.send(std::string(frame::kLengthSize, '\0'));
    EXPECT_TRUE(broadcast.receive().isNull());
}

TEST(PracticeServer, ServesTwoPlayersAtOnceOverRealSockets) {
    Server server;
    server.start();
    // The future is declared after the server and so destroyed first; its destructor waits for the
    // thread, which therefore never outlives the server.
    const auto second = std::async(std::launch::async, [&] { signInAndPlay(server); });
    signInAndPlay(server);
}

TEST(PracticeServer, ServesAPictureOnlyUnderItsDigest) {
    const Server server;
    httplib::Client client(server.imageUrl());
    const std::string digest = MD5::MD5Str("7.jpeg");
    // The two folders are the first two pairs of digits: a digest that begins with abcd gives
    // /images/ab/cd/7.jpeg.
    const auto picture = client.Get(fmt::format("/images/{:.2}/{}/7.jpeg", digest, digest.substr(2, 2)));
    EXPECT_THAT(picture->body, testing::StartsWith("BM"));
    EXPECT_EQ(client.Get("/images/00/00/7.jpeg")->status, 404);
}

TEST(PracticeServer, RefusesAPortThatIsTaken) {
    const Server first;
    const std::string url = first.imageUrl();
    // The search runs from the end because the scheme of the address has a colon too.
    EXPECT_THROW(Server({.port = std::stoi(url.substr(url.rfind(':') + 1))}), std::runtime_error);
}

}  // namespace
}  // namespace practice
