/*
 * Checks the HTTP agent from the outgoing form and headers to the stored packet, the callback and
 * the log. Requests are kept by tag: while one is pending, a further post or picture download
 * under that tag only replaces the callback, and the outcome stays readable through findPacket
 * afterwards. The fake server records what was sent and decides when and how it is answered. The
 * agent is a singleton, so the tests share one instance. The last tests cover the records of slow
 * answers and the timed probe.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "net/CCHttpAgent.h"
#include "net/HttpEncoding.h"
#include "net/PingCommand.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

using namespace testing;
namespace files = engine::files;

namespace {

constexpr char kApiPath[] = "/api.php";

class HttpAgent : public Test {
protected:
    // The answer text is ignored; only which callbacks ran, and in what order, is recorded.
    CCHttpAgent::Callback note(std::string name) {
        return [this, name](const std::string&) { heard_.push_back(name); };
    }
    void post(std::string name = "", const std::string& parameters = "") {
        agent_.sendHttpPost(note(std::move(name)), "Tag", parameters, "");
    }

    FakeApi server_;
    CCHttpAgent& agent_ = *CCHttpAgent::getInstance();
    std::vector<std::string> heard_;
};

TEST(Form, EncodesEachMemberByItsKind) {
    const std::string longText(20000, 'x');
    // Members come out sorted by key. Only & and % are escaped, so a given %26 turns into %2526
    // and reads back unchanged. Booleans, nulls and objects are left out, as are whole numbers
    // above the int range up to 4294967295; from 4294967296 on they are written with six decimals.
    // Text that holds no JSON object gives an empty form.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ver":"1.0.9","uid":123,"action":"HeartBeat"})", "action=HeartBeat&uid=123&ver=1.0.9&"},
        {R"({"x":1.5,"y":2.0,"b":true,"n":null,"o":{"a":1}})", "x=1.500000&y=2.000000&"},
        {R"({"k":"a&uid=1 %26+/₹"})", "k=a%26uid=1 %2526+/₹&"},
        {R"({"a":-2147483648,"b":2147483647,"c":2147483648,"d":4294967295})", "a=-2147483648&b=2147483647&"},
        {R"({"a":4294967296,"b":-2147483649})", "a=4294967296.000000&b=-2147483649.000000&"},
        {R"({"k":["&"]})", "k=[\n\t\"%26\"\n]\n&"},
        {R"({"k":")" + longText + "\"}", "k=" + longText + "&"},
        {"{}", ""},
        {"", ""},
        {"[1]", ""},
    };
    for (const auto& [parameters, form] : cases) EXPECT_EQ(jsonToFormString(parameters), form);
}

TEST_F(HttpAgent, SendsTheHeadersInOrderWithoutControlCharacters) {
    GameModel& model = gameModel();
    model.uid = 7;
    // Carriage return and line feed are removed, so the value stays within one header as
    // keyEvil:1; left in, it would start a second header. The bytes of non-Latin text pass
    // through, as the device name shows.
    model.userKey = "key\r\nEvil:1";
    model.channelId = "c";
    model.phoneImei = "i";
    model.phoneName = "फ़ोन";
    model.osType = "t";
    model.phoneOs = "9";
    post();

    EXPECT_THAT(server_.last(kApiPath).headers,
                ElementsAre("accept-encoding:gzip", "charset:utf-8", "System-Type:android",
                            "X-PkgName:pkgName=com.vastrel.plkgame", "UserKey:keyEvil:1",
                            "agentKey:", "X-App:vname=1.0.9;vcode=10000", "X-Channel:c",
                            "X-Device:imsi=i;imei=i;did=i;dname=फ़ोन;os=t;osver=9", "X-User:7", "fromType:1"));
    EXPECT_FALSE(server_.last(kApiPath).queued);
}

TEST_F(HttpAgent, DropsARequestWhoseTagIsPendingAndAnswersTheNewestCallback) {
    post("first");
    // This callback replaces "first" and posts again under the same tag. That works only if the
    // tag is released before the callback runs.
    agent_.sendHttpPost([this](const std::string&) { post("again"); }, "Tag", "", "");
    EXPECT_EQ(server_.sent().size(), 1u);

    server_.answer(kApiPath);
    server_.answer(kApiPath);
    EXPECT_THAT(heard_, ElementsAre("again"));
}

TEST_F(HttpAgent, AFailureKeepsTheLastGoodAnswer) {
    post();
    server_.answerRaw(kApiPath, R"({"status":200})");
    EXPECT_EQ(agent_.getPacketData("Tag"), R"({"status":200})");
    post("failed");
    server_.answerRaw(kApiPath, R"({"status":500})", 502);

    // The packet mixes two answers: status and code come from the failure, while resultIsOK still
    // judges the JSON of the success before it. getPacketData returns nothing after a failure, so
    // the old text cannot pass for a new one.
    const CCHttpPacket& packet = *agent_.findPacket("Tag");
    EXPECT_EQ(packet.status, HTTP_PACKET_FAILED);
    EXPECT_EQ(packet.code, 502);
    EXPECT_TRUE(packet.resultIsOK());
    EXPECT_EQ(agent_.getPacketData("Tag"), "");
    EXPECT_EQ(heard_.back(), "failed");
}

TEST_F(HttpAgent, AnUnreadableAnswerCountsAsAnEmptyOne) {
    for (const std::string& body : {std::string(), std::string(R"({"status":200,"resultMap":{"mo)"),
                                    std::string("[200]"), std::string(5000, '[')}) {
        post();
        server_.answerRaw(kApiPath, body);
        EXPECT_EQ(agent_.findPacket("Tag")->status, HTTP_PACKET_DONE);
        EXPECT_EQ(agent_.findPacket("Tag")->json,
                  json::object({{"status", 404}, {"message", "Network not reachable."}}));
    }
}

TEST_F(HttpAgent, TheLogShowsNoSecret) {
    std::string log;
    engine::setLogHandler([&](std::string_view line) { log += line; });
    gameModel().logDisabled = 0;
    gameModel().userKey = "SECRET";
    // The secrets travel by every route: request members, the UserKey header, a readable answer
    // and one cut off in the middle, where no parsed member could be masked.
    post("",
         R"({"user":"asha","password":"SECRET","UserKey":"SECRET","callback":"SECRET","receipt":"SECRET"})");
    server_.answer(kApiPath, json::object({{"name", "ravi"}, {"skey", "SECRET"}}));
    post();
    server_.answerRaw(kApiPath, R"({"skey":"SECRET)");
    engine::setLogHandler({});

    EXPECT_THAT(log, AllOf(HasSubstr("user=asha&"), HasSubstr("ravi"), Not(HasSubstr("SECRET"))));
    // Masking affects the log alone; the server still receives the real password.
    EXPECT_EQ(server_.sent().front().param("password"), "SECRET");
}

TEST_F(HttpAgent, SavesAPictureAndReportsOnlySuccess) {
    const std::string path = Utils::getImageSavePath("12.jpeg");
    // The length is given because the zero byte would otherwise end the string after one
    // character.
    const std::string bytes("a\0b", 3);
    agent_.sendHttpImage("/12.jpeg", path, "head", note("first"));
    agent_.sendHttpImage("/12.jpeg", path, "head", note("second"));
    EXPECT_EQ(server_.last("/12.jpeg").url, "http://images.test/12.jpeg");
    EXPECT_TRUE(server_.last("/12.jpeg").queued);
    server_.answerRaw("/12.jpeg", bytes);

    agent_.sendHttpImage("/12.jpeg", path, "head", note("absent"));
    server_.answerRaw("/12.jpeg", "Not found", 404);
    EXPECT_EQ(agent_.findPacket("head")->status, HTTP_PACKET_FAILED);

    // A path below an existing file cannot be created, so the download succeeds but saving fails.
    // As with the 404 before, no callback runs and the picture saved earlier keeps its bytes.
    agent_.sendHttpImage("/12.jpeg", path + "/under/a/file", "head", note("unwritable"));
    server_.answerRaw("/12.jpeg", bytes);
    EXPECT_EQ(agent_.findPacket("head")->status, HTTP_PACKET_FILE_ERROR);

    EXPECT_EQ(files::read(path), bytes);
    EXPECT_THAT(heard_, ElementsAre("second"));
}

TEST_F(HttpAgent, TellsOnlyItsOwnServersWhoIsAsking) {
    gameModel().userKey = "key";
    agent_.sendHttpImage("/own", "", "1", nullptr);
    agent_.sendHttpImage("http://elsewhere.test/whole", "", "2", nullptr);
    agent_.sendHttpImage(".elsewhere.test/glued", "", "3", nullptr);

    EXPECT_EQ(server_.last("/own").header("UserKey"), "key");
    EXPECT_EQ(server_.last("/whole").url, "http://elsewhere.test/whole");
    for (const char* path : {"/whole", "/glued"}) {
        EXPECT_THAT(server_.last(path).headers,
                    Each(Not(AnyOf(StartsWith("UserKey"), StartsWith("X-Device")))));
    }
}

TEST_F(HttpAgent, UploadsAPictureAsAMultipartForm) {
    const std::string file = files::writablePath() + "me.png";
    agent_.setImageUploadUrl("http://upload.test/");
    // A missing file sends nothing, but the callback runs at once so that the caller does not wait
    // for an answer.
    EXPECT_EQ(agent_.sendHttpImagePost("up", file, "upload", note("absent")), -1);
    EXPECT_THAT(heard_, ElementsAre("absent"));

    files::write(file, "PIXELS");
    EXPECT_EQ(agent_.sendHttpImagePost("up", file, "upload", nullptr), 0);
    const std::string boundary = build::kUploadBoundary;
    EXPECT_EQ(server_.last("/up").headers.back(), "Content-Type:multipart/form-data;boundary=" + boundary);
    // The boundary is swapped for B to keep the expected body readable. The last part carries the
    // full local path as its file name, and the closing boundary ends in two more dashes.
    EXPECT_EQ(Utils::replace_all_distinct(server_.last("/up").body, boundary, "B"),
              "--B\r\nContent-Disposition:form-data;name=\"cutImage\"\r\n\r\n0\r\n"
              "--B\r\nContent-Disposition:form-data;name=\"type\"\r\n\r\ngameroom\r\n"
              "--B\r\nContent-Disposition:form-data;name=\"fileSuffix\"\r\n\r\n_240x240\r\n"
              "--B\r\nContent-Disposition:form-data;name=\"imageFile\";filename=\"" +
                  file + "\"\r\nContent-Type: application/octet-stream\r\n\r\nPIXELS\r\n--B--\r\n");
}

TEST_F(HttpAgent, OnlyATestPurchaseGetsTheTestValues) {
    gameModel().uid = 7;
    agent_.sendPayHttpPost(nullptr, "purchase/v2", R"({"goods":3})", "pay");
    // Both requests go out although they share the tag "pay" and the first is unanswered. The
    // first one's form grows from the single goods member to 17 fields, with the uid as payerId;
    // the second sends goods alone.
    agent_.sendAppStoreFinishHttpPost(nullptr, "finish", R"({"goods":3})", "pay");

    ASSERT_EQ(server_.sent().size(), 2u);
    EXPECT_THAT(server_.sent()[0].url, EndsWith("service/purchase/v2"));
    EXPECT_THAT(server_.sent()[0].form, AllOf(SizeIs(17), Contains(Pair("payerId", "7"))));
    EXPECT_EQ(server_.sent()[1].body, "goods=3&");
}

TEST_F(HttpAgent, RecordsSlowAnswersWhenAskedToAndUploadsThemInBatches) {
    const std::string records = files::writablePath() + "error_record.txt";
    const auto answerAfter = [this](float seconds) {
        post();
        engine::clock::advance(seconds);
        server_.answer(kApiPath);
    };
    // The first slow answer comes while recording is still off. Once it is on, exactly 2500 is not
    // yet slow and 2501 is, so the file appears only after the third request.
    answerAfter(2501);
    gameModel().listConfig["list"]["openLog"]["clientLogOpen"] = "1";
    answerAfter(2500);
    EXPECT_FALSE(files::exists(records));

    BridgeRecorder::answer("netWorkType", R"({"networkType":"4G","operatorType":"Op"})");
    answerAfter(2501);
    EXPECT_EQ(files::read(records),
              fmt::format("4G;@Op;@{}======响应时间:2501;@{};@百度最后一次响应时间:-1\n", FakeApi::kApiUrl,
                          Utils::getCurrentTime()));

    // A text containing the field separator is not uploaded as a record. That leaves the slow
    // answer and the 20 entries below, 21 in all, sent as batches of 20 and 1 behind the three
    // earlier requests.
    Utils::gameCommandErrorRecord("holds the ;@ separator");
    for (int i = 0; i < 20; ++i) Utils::gameCommandErrorRecord("slow");
    Utils::uploadGameCommandRecord();
    ASSERT_EQ(server_.sent().size(), 5u);
    EXPECT_EQ(Utils::ParseJsonStr(server_.sent()[3].param("data")).size(), 20u);
    EXPECT_EQ(Utils::ParseJsonStr(server_.sent()[4].param("data")).size(), 1u);
    EXPECT_FALSE(files::exists(records));
}

TEST_F(HttpAgent, TheProbeMeasuresEveryTenSeconds) {
    Stage stage;
    PingCommand* probe = PingCommand::getInstance();
    probe->start();
    // The round trip is kept in whole seconds, so 3.5 becomes 3.
    stage.wait(3.5f);
    server_.answer(kApiPath);
    EXPECT_EQ(probe->lastRoundTrip, 3);

    // The interval runs from the previous request and not from its answer: after 3.5 + 6 = 9.5
    // seconds there is still one request, after 10.5 the second is out. A failed probe replaces
    // the old measurement with -1.
    stage.wait(6);
    EXPECT_EQ(server_.sent().size(), 1u);
    stage.wait(1);
    server_.answerRaw(kApiPath, "", 500);
    EXPECT_EQ(probe->lastRoundTrip, -1);
}

}  // namespace
