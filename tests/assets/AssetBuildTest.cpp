/*
 * Runs the real asset tool as a separate process on a small source tree in a temporary folder and
 * looks at the files it leaves in out. Each test writes sources, builds, changes something and
 * builds again, because what matters is how a later build treats the results of an earlier one.
 * The tool's complaints are collected in the file errors.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class AssetBuild : public testing::Test {
protected:
    AssetBuild() {
        // mkdtemp() replaces the six X in place, so it needs a writable string and not a literal.
        std::string pattern = testing::TempDir() + "plk-assets-XXXXXX";
        root_ = mkdtemp(pattern.data());
        for (const char* folder : {"art/shared", "sounds", "language", "layouts"}) {
            fs::create_directories(root_ / folder);
        }
    }
    ~AssetBuild() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& content) {
        std::ofstream(root_ / name) << content;
    }

    std::string read(const std::string& name) {
        std::ostringstream content;
        content << std::ifstream(root_ / name).rdbuf();
        return content.str();
    }

    // The errors file is opened after the cd, so it lands in the test's folder. Every run
    // overwrites it, so it holds only the last run's complaints.
    bool build() {
        return std::system(("cd '" + root_.string() + "' && '" ASSET_TOOL "' . out 2>errors").c_str()) == 0;
    }

    fs::path root_;
};

TEST_F(AssetBuild, RedoesOnlyWhatChangedAndDropsWhatIsGone) {
    const auto paint = [this](const std::string& colour) {
        write("art/shared/base.svg",
              "<sheet><defs><circle id='dot' r='4' fill='" + colour + "'/></defs></sheet>");
    };
    paint("red");
    // n runs over 1 and 2, so n*2+1 gives dot_3.png and dot_5.png. Both draw the shared dot, while
    // plain.png uses nothing from it.
    write("art/a.svg", R"(<sheet>
        <for n="1..2"><picture name="dot_{n*2+1}.png" size="8 8"><use href="#dot"/></picture></for>
        <picture name="plain.png" size="8 8"/></sheet>)");
    write("layouts/Old.xml", "<layout/>");
    ASSERT_TRUE(build()) << read("errors");
    const std::string redDot = read("out/dot_5.png");
    // The changed content serves as a marker: if the next build drew plain.png again, the text
    // would be gone.
    write("out/plain.png", "left alone");
    fs::create_directories(root_ / "out/tool");
    write("out/tool/main.o", "the build's own");
    EXPECT_EQ(read("out/layouts/Old.xml"), "<layout/>");

    // Only the shared sheet changes and a.svg does not, so the dots are redrawn only if the tool
    // follows the reference.
    paint("blue");
    fs::remove(root_ / "layouts/Old.xml");
    ASSERT_TRUE(build()) << read("errors");
    EXPECT_THAT(read("out/dot_5.png"), testing::AllOf(HasSubstr("PNG"), testing::Ne(redDot)));
    EXPECT_EQ(read("out/plain.png"), "left alone");
    EXPECT_EQ(read("out/tool/main.o"), "the build's own");
    EXPECT_FALSE(fs::exists(root_ / "out/layouts/Old.xml"));
}

TEST_F(AssetBuild, AMistakeFailsEveryBuildAndIsNamed) {
    write("language/a.xml", "<texts><text key='ok' en='OK' hi='h' bn='b'/></texts>");
    const struct {
        const char *file, *content, *complaint;
    } mistakes[] = {
        {"art/b.svg", "<sheet><for n='1..2'><picture name='x' size='1 1'/></for></sheet>", "already defined"},
        {"art/b.svg", "<sheet><picture name='x' size='1 1'><use href='#no'/></picture></sheet>", "#no"},
        {"art/b.svg", "<sheet><picture name='{n}' size='1 1'/></sheet>", "{n}"},
        {"art/b.svg", "<sheet><for a='1..2' b='1..3'/></sheet>", "differs in length"},
        {"language/b.xml", "<texts><text key='no' en='No' hi='h'/></texts>", "lacks bn"},
        {"language/b.xml", "<texts><text key='ok' en='Yes' hi='h' bn='b'/></texts>", "different English"},
        {"sounds/b.txt", "x.mp3 synth 0.1 sine 440 fade nonsense", "x.mp3"},
    };
    for (const auto& [file, content, complaint] : mistakes) {
        SCOPED_TRACE(content);
        write(file, content);
        EXPECT_FALSE(build());
        // The second run sees the same sources, and it must fail as well: a failed build may not
        // count its input as done.
        EXPECT_FALSE(build());
        EXPECT_THAT(read("errors"), testing::AllOf(HasSubstr(file), HasSubstr(complaint)));
        fs::remove(root_ / file);
    }
    EXPECT_TRUE(build()) << read("errors");
}

}  // namespace
