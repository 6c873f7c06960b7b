/*
 * Checks what the desktop build does in place of a phone's services: toasts, purchases, links, the
 * clipboard, the device id and the data folder. Commands go in through PlatformHelper; their
 * results come back as toasts on the director's overlay or as notifications, which the fixture
 * collects in events in the order they arrive. The DataFolder tests at the end need no fixture,
 * since they only compare paths and addresses.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "Utils/Json.h"
#include "app/MyNotification.h"
#include "desktop/DataFolder.h"
#include "desktop/PhoneServices.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "platform/PlatformHelper.h"
#include "support/FakeApi.h"
#include "support/RealTime.h"
#include "support/Stage.h"

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Desktop : public testing::Test {
protected:
    Desktop() {
        MyNotification::getInstance();
        for (const char* name : {"Google_purchases_billing", "Google_purchases_consume", "Google_skuDetails",
                                 "Google_admod_show", "Facebook_login", "Facebook_share"}) {
            // The name is captured as a pointer, which stays valid because it points to a string
            // literal.
            observer.observe(name, [this, name](const engine::Notification& event) {
                events.emplace_back(name, event.text.value());
            });
        }
    }

    // Gives the texts from the oldest toast to the newest. They hang on the overlay and not on the
    // scene, which is why they outlive a change of scene.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (engine::Node* toast : engine::director().overlay()->children()) {
            texts.push_back(toast->descendant<engine::Label>("Text_toast")->string());
        }
        return texts;
    }

    // Gives the toast that each service showed.
    std::vector<std::string> useEveryService() {
        std::vector<std::string> shown;
        for (const char* command :
             {"requestPay", "ad_show", "facebook_login", "facebook_share", "whatsapp_share"}) {
            PlatformHelper::sdkDoForVoid_C(command, "data");
            shown.push_back(toasts().at(0));
            // An ordinary toast is gone after 3 seconds. Without the wait, at(0) would give the
            // previous service's toast again.
            stage.wait(3);
        }
        return shown;
    }

    FakeApi api;  // holds the reports of the practice purchases
    Stage stage;
    engine::Object observer;
    std::vector<std::pair<std::string, std::string>> events;
};

TEST_F(Desktop, StacksTheNewestToastsAcrossScenes) {
    const std::string longText =
        "Your purchase order has been requested. Please wait while the store gets ready, then try once more.";
    // Six calls are made in this test and the last three stay on screen, so "dropped" and the
    // first of the two equal texts are pushed out. The empty text is not among the survivors
    // either.
    for (const char* text : {"dropped", "复制成功", "", "पर्याप्त चिप्स नहीं हैं"}) PlatformHelper::showToast(text);
    PlatformHelper::showToast(longText, 1);
    PlatformHelper::showToast("复制成功");
    auto* table = engine::make<engine::Sprite>("Ui/background.png");
    table->setAnchor({});
    table->setSize(engine::kScreen);
    // The toasts must still be there, and be drawn over a picture that fills the screen.
    stage.show(engine::sceneWith(table));
    stage.wait(1);
    stage.shot("toasts");
    EXPECT_THAT(toasts(), ElementsAre("पर्याप्त चिप्स नहीं हैं", longText, "复制成功"));

    // Three seconds after the calls only the toast shown with the extra argument 1 is left; it
    // ends within the fourth second.
    stage.wait(2);
    EXPECT_THAT(toasts(), ElementsAre(longText));
    stage.wait(1);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Desktop, ActsThePhonesServicesOutOnlyInPractice) {
    // Outside practice a service may only say that it is not available. An event here would tell
    // the game of a purchase or a login that never took place.
    EXPECT_THAT(useEveryService(), Each(HasSubstr("not available")));
    EXPECT_THAT(events, IsEmpty());

    desktop::setPracticeMode(true);
    EXPECT_THAT(useEveryService(), Each(HasSubstr("Practice")));
    // Five commands give five events, but not one each: requestPay gives both billing and consume,
    // and whatsapp_share gives none.
    EXPECT_THAT(events, ElementsAre(Pair("Google_purchases_billing", "data"),
                                    Pair("Google_purchases_consume", "data"), Pair("Google_admod_show", "1"),
                                    Pair("Facebook_login", testing::Ne("")), Pair("Facebook_share", "1")));
}

TEST_F(Desktop, DescribesEachInsertedProductOnce) {
    for (const char* id : {"chips_1", "diamonds_2"}) PlatformHelper::sdkDoForVoid_C("insertGoodlist", id);
    PlatformHelper::sdkDoForVoid_C("requestGoodlist");
    // The second request must not describe the same products again, so two events remain, in the
    // order of insertion.
    PlatformHelper::sdkDoForVoid_C("requestGoodlist");
    stage.wait(1);

    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].first, "Google_skuDetails");
    EXPECT_EQ(json::getString(json::parse(events[1].second).value(), "productId"), "diamonds_2");
}

TEST_F(Desktop, OpensOnlyWebAddressesAndAsOneArgument) {
    const std::string& folder = engine::files::writablePath();
    // Stands in for the system's opener and writes down how many arguments it got, then the first
    // of them. PATH is cut down to this folder so that no real browser can be found.
    engine::files::write(folder + "xdg-open", "#!/bin/sh\necho \"$# $1\" >> " + folder + "opened\n");
    std::filesystem::permissions(folder + "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", folder.c_str(), 1);

    for (const char* url : {"file:///etc/passwd", "--help", ""}) PlatformHelper::openUrl(url);
    // Three refused addresses leave a single toast on screen.
    EXPECT_THAT(toasts(), ElementsAre("This link cannot be opened"));
    PlatformHelper::openUrl("https://plk.example/?a=$(id); b");

    const auto opened = [&] { return engine::files::read(folder + "opened").value_or(""); };
    // The opener is a process of its own, which stage time does not drive, so the test waits on
    // the real clock for its file.
    waitInRealTime("the browser", [&] { return !opened().empty(); });
    // The leading 1 shows that the address arrived as one argument. Had a shell read it, the blank
    // and the semicolon would have split it and $(id) would have been run.
    EXPECT_EQ(opened(), "1 https://plk.example/?a=$(id); b\n");
}

TEST_F(Desktop, CopiesToTheClipboard) {
    // SDL's clipboard belongs to its video subsystem, so that has to be up before the copy.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    PlatformHelper::sdkDoForVoid_C("copyToPasteboard", "123");
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(pasted.get(), "123");
}

TEST_F(Desktop, KeepsItsDeviceIdOverARestart) {
    const std::string id = PlatformHelper::sdkDoForStr_C("phoneimei");
    // Plays the restart: the id must come back from the stored settings and not from memory.
    engine::settings::reload();
    EXPECT_NE(id, "");
    EXPECT_EQ(PlatformHelper::sdkDoForStr_C("phoneimei"), id);
}

TEST(DataFolder, FollowsXdgAndKeepsServersApart) {
    setenv("HOME", "/home/me", 1);
    // The XDG rules accept absolute paths only, so this one is passed over and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(desktop::defaultDataRoot(), "/home/me/.local/share/plk");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(desktop::defaultDataRoot(), "/data/plk");

    std::set<std::filesystem::path> folders;
    for (const char* url : {"", "http://a/api.php", "https://a/api.php", "http://a/../../b"}) {
        const std::filesystem::path folder = desktop::dataFolderFor("/data", url);
        // The folder must sit directly in the root, even for an address with "../.." in it. The
        // set then shows that no two addresses share a folder, not even those that differ just in
        // http and https.
        EXPECT_EQ(folder.parent_path(), "/data");
        EXPECT_TRUE(folders.insert(folder).second) << url;
    }
}

TEST(DataFolder, FindsTheOriginOfWebAddressesOnly) {
    EXPECT_EQ(desktop::originOf("https://a.example:8443/api.php?x=/"), "https://a.example:8443");
    EXPECT_EQ(desktop::originOf("http://a.example"), "http://a.example");
    // No scheme, a scheme other than http or https, and an empty host each give an empty origin.
    for (const char* url : {"a.example/api.php", "ftp://a.example", "http:///api.php"}) {
        EXPECT_EQ(desktop::originOf(url), "") << url;
    }
}

}  // namespace
