/*
 * Checks the services that work without a stage: settings and property lists through real files in
 * the writable folder, and audio through the ids and playing states it reports. Settings and audio
 * keep their state in the process, not in an object, so what one call sets is seen by later ones.
 * The tests therefore flush, reload or stop explicitly.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Settings.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

constexpr char kClick[] = "Sound/click.mp3";

TEST(Settings, KeepWhatWasFlushedAcrossARestart) {
    // Holds markup characters, line breaks, outer spaces and multi-byte text, each of which a
    // careless write or parse of the file would change.
    const std::string awkward = " <a href=\"x\">&amp;\n\tनमस्ते 😀 ";
    settings::setInt("count", -3);
    // An eighth is exact in binary, so the value can be compared for equality, provided that all
    // 13 digits are written.
    settings::setDouble("stamp", 1709802303.125);
    settings::setString("odd \"key\"", awkward);
    settings::setString("empty", "");
    settings::flush();
    settings::setInt("unsaved", 1);
    // Drops what is in memory and reads the file again, so "unsaved", set after the flush, is
    // gone.
    settings::reload();

    EXPECT_EQ(settings::getInt("count"), -3);
    EXPECT_EQ(settings::getDouble("stamp"), 1709802303.125);
    EXPECT_EQ(settings::getString("odd \"key\""), awkward);
    EXPECT_EQ(settings::getString("empty", "fallback"), "");
    EXPECT_EQ(settings::getInt("unsaved", 7), 7);
    // A stored text that is not a number gives the fallback.
    EXPECT_EQ(settings::getInt("odd \"key\"", 7), 7);
}

TEST(Settings, SetADamagedFileAside) {
    const std::string path = files::writablePath() + "settings.xml";
    const std::string cut = R"(<settings><entry key="soundon" value="0"/><ent)";
    files::write(path, cut);

    // The entry before the cut is complete and says 0, yet the fallback comes back: a damaged file
    // is not used in part. Its bytes are kept under another name.
    EXPECT_EQ(settings::getInt("soundon", 1), 1);
    EXPECT_EQ(files::read(path + ".damaged"), cut);
}

TEST(PropertyList, ReadsTheTopDictionary) {
    const std::string path = files::writablePath() + "texts.plist";
    files::write(path, R"(<plist><dict>
        <key>blank</key> <string> </string>
        <key>nested</key> <dict><key>inner</key><string>no</string></dict>
        <key>text</key> <string>a &amp; b&#10;₹</string>
    </dict></plist>)");

    // The nested dictionary is left out together with its inner key, a string of one space is
    // kept, and entities are decoded.
    EXPECT_THAT(readPropertyList(path), ElementsAre(Pair("blank", " "), Pair("text", "a & b\n₹")));
}

TEST(Audio, AStaleIdDoesNotStopTheEffectThatTookItsChannel) {
    const int first = audio::playEffect(kClick, true);
    audio::stopEffect(first);
    const int second = audio::playEffect(kClick, true);
    // The first id is already stopped. Ids must differ from one play to the next, or this would
    // silence the second effect.
    audio::stopEffect(first);

    EXPECT_FALSE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isEffectPlaying(second));
    audio::stopAllEffects();
    EXPECT_FALSE(audio::isEffectPlaying(second));
}

TEST(Audio, MusicPausesAndResumes) {
    audio::playMusic(kClick);
    audio::pauseMusic();
    // Paused music counts as not playing, though it can still be resumed.
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST(Audio, RunsWithoutADeviceAndStillReportsUnknownSounds) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    // Static because the handler captures nothing and stays installed after the test returns.
    static std::string missing;
    setMissingHandler([](std::string_view line) { missing += line; });

    const int id = audio::playEffect(kClick, true);
    audio::playMusic(kClick);
    audio::pauseAllEffects();
    // A known sound still gets a real id without a device; kNoEffect is left for sounds that
    // cannot be found.
    EXPECT_NE(id, audio::kNoEffect);
    EXPECT_FALSE(audio::isEffectPlaying(id));
    EXPECT_EQ(missing, "");

    EXPECT_EQ(audio::playEffect("Sound/unknown.mp3"), audio::kNoEffect);
    EXPECT_THAT(missing, HasSubstr("Sound/unknown.mp3"));
}

}  // namespace
