/*
 * Calls the platform helpers and checks which commands and arguments reach the recorder that
 * stands at the other end of the bridge. Where a helper needs a reply, the test sets the
 * recorder's answer first. The key chain test looks at the file that holds the values instead.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "engine/services/Files.h"
#include "platform/PlatformHelper.h"
#include "support/BridgeRecorder.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;
using Call = BridgeRecorder::Call;

namespace {

// Reads the first recorded call of the command. If there was none, at() throws, which fails the
// test.
Json::Value sentJson(std::string_view command) {
    return json::parseObject(BridgeRecorder::sent(command).at(0)).value();
}

TEST(PlatformHelper, ToastsAndAnnouncesACopy) {
    GameModel::getInstance();  // its creation asks for the device texts
    BridgeRecorder::clear();
    PlatformHelper::showToast("long", 2);
    PlatformHelper::sdkDoForVoid_C("copyToPasteboard", "123");
    // The whole list is compared, so the order counts as well: the short toast that announces the
    // copy comes before the copy itself.
    EXPECT_THAT(BridgeRecorder::calls(),
                ElementsAre(Call{"showToast_Long", "long"}, Call{"showToast_Short", "复制成功"},
                            Call{"copyToPasteboard", "123"}));
}

TEST(PlatformHelper, VibratesOnlyWhileTheSwitchIsOn) {
    // The switch value is also the expected number of calls. Off comes first, as the record is not
    // cleared between the rounds.
    for (const int on : {0, 1}) {
        GameModel::getInstance()->vibrate = on;
        PlatformHelper::vibrate();
        EXPECT_EQ(BridgeRecorder::sent("setVibrate").size(), on);
    }
}

TEST(PlatformHelper, PassesPaymentsOn) {
    GameModel::getInstance()->uid = 12;
    // The nested order is flattened and renamed on its way: callback becomes backUrl, price
    // becomes reqFee and name becomes tradeName. The user comes from the game model and the pay
    // type from the second argument.
    PlatformHelper::requestPay(*json::parse(R"({"extData": {"callback": "back"},
                                                "order": {"price": 1.5, "orderId": "o1", "name": "Chips"}})"),
                               3);
    EXPECT_EQ(sentJson("requestPay"), *json::parse(R"({"backUrl": "back", "userId": 12, "reqFee": 1.5,
                                                       "orderId": "o1", "tradeName": "Chips", "payType": 3})"));

    BridgeRecorder::clear();
    // Four calls leave three records. In the App mode the second call passes on neither "package"
    // nor the mode, and puts the sign last. In the Web mode the first call sends just the order
    // number and the second sends nothing.
    for (const char* mode : {"App", "Web"}) {
        PlatformHelper::applePay1(mode, "o1", "Chips", 5);
        PlatformHelper::applePay2(mode, "partner", "prepay", "nonce", "package", "sign", 77);
    }
    EXPECT_THAT(BridgeRecorder::calls(),
                ElementsAre(Call{"aliPay", "o1,Chips,5"}, Call{"wxPay", "partner,prepay,nonce,77,sign"},
                            Call{"zfb", "o1"}));
}

TEST(PlatformHelper, MakesTheFolderForAPicture) {
    PlatformHelper::openCamera();
    // The argument is the path for the picture, and its folder must exist by the time the command
    // is sent.
    const fs::path picture = BridgeRecorder::sent("openCamera").at(0);
    EXPECT_EQ(picture.filename(), "temp_image.png");
    EXPECT_TRUE(fs::is_directory(picture.parent_path()));
}

TEST(PlatformHelper, ReadsTheLocationOrZeroes) {
    BridgeRecorder::answer("getLocation", R"({"latitude": 22.5, "longitude": 88.25})");
    EXPECT_THAT(PlatformHelper::getLocation(), ElementsAre(Pair("latitude", 22.5), Pair("longitude", 88.25)));
    // An answer that is not JSON still gives both keys, so a caller finds them in either case.
    BridgeRecorder::answer("getLocation", "unknown");
    EXPECT_THAT(PlatformHelper::getLocation(), ElementsAre(Pair("latitude", 0), Pair("longitude", 0)));
}

TEST(KeyChain, FallsBackToAnOwnerOnlyFileInEachDataFolder) {
    // A copy, as the data folder moves below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string folder = engine::files::writablePath();
    EXPECT_EQ(PlatformHelper::getKeyChain("guest"), "");
    PlatformHelper::setKeyChain("guest", "old");
    // The second value replaces the first, and its quotation mark must survive being stored in a
    // JSON file.
    PlatformHelper::setKeyChain("guest", "se\"cret");
    PlatformHelper::setKeyChain("account", "other");
    PlatformHelper::deleteKeyChain("account");
    EXPECT_EQ(PlatformHelper::getKeyChain("guest"), "se\"cret");
    EXPECT_EQ(PlatformHelper::getKeyChain("account"), "");
    // Compares the full set of permission bits, so a single bit for group or others fails the
    // test.
    EXPECT_EQ(fs::status(folder + "credentials.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // With the data folder moved, the old value must not come back, neither from the former file
    // nor from memory.
    engine::files::setWritablePath(folder + "another");
    EXPECT_EQ(PlatformHelper::getKeyChain("guest"), "");
}

}  // namespace
