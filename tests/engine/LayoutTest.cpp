/*
 * Checks that XML layouts and timelines are loaded as written. The fixture makes the stage's
 * writable folder the asset folder, so the files that a test writes are the ones that the loader
 * finds. A layout is asked for as "Name.csb" and read from "layouts/Name.xml".
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class LayoutTest : public testing::Test {
protected:
    LayoutTest() {
        // Must come before fullPath() and the first write, which rely on the folder being in
        // place.
        files::setAssetPath(files::writablePath());
        std::filesystem::create_directory(files::fullPath("layouts"));
        write("styles", R"(<styles><color name="gold" value="#ffcc00"/>
                           <style name="big" font="60" color="gold"/></styles>)");
    }
    static void write(const std::string& name, std::string_view xml) {
        files::write("layouts/" + name + ".xml", xml);
    }

    Stage stage;
};

TEST_F(LayoutTest, IncludesRepeatsAndStylesAreWorkedIn) {
    write("Seat",
          R"(<layout font="20"><text name="Text_{n}" style="big" font="{font}" at="50% 100%-10"/></layout>)");
    write("Table", R"(<layout size="400 200">
                        <repeat count="2" from="1" step="30 0"><include file="Seat" n="{i}"/></repeat></layout>)");
    const auto* label = loadLayout("Table.csb")->child<Label>("Text_2");
    // The seat has no size of its own, so its percentages refer to the table's 400 by 200: x 200
    // and y 200 - 10 = 190. The second copy is moved by one step of 30.
    EXPECT_EQ(label->position(), (Vec2{230, 190}));
    // The layout's font value of 20 is written on the text itself and wins over the 60 of its
    // style, which still gives the colour.
    EXPECT_EQ(label->style().size, 20);
    EXPECT_EQ(label->style().color, (Color{255, 204, 0}));
}

TEST_F(LayoutTest, ATimelineFollowsItsKeysAndEndsOnTheLast) {
    write("Gift", R"(<layout><node name="rose"/>
                       <timeline><track node="rose" property="x" keys="0:0 1:100 2:40"/></timeline></layout>)");
    // The weak reference shows when the root is gone, while the handle lets the test read the rose
    // after that.
    const Weak root = runningScene()->addChild(loadLayout("Gift.csb"));
    const Handle rose = root->child("rose");
    root->run(act::sequence(loadTimeline("Gift.csb"), act::removeSelf()));
    stage.wait(1.5f);
    // Halfway between the keys at 1 and 2 seconds, the value is halfway from 100 to 40.
    EXPECT_NEAR(rose->position().x, 70, 0.1);
    stage.wait(0.5f);
    EXPECT_EQ(rose->position().x, 40);
    EXPECT_FALSE(root);
}

TEST_F(LayoutTest, WhatIsMissingIsReportedByNameAndDoesNotCrash) {
    std::vector<std::string> reports;
    setMissingHandler([&](std::string_view line) { reports.emplace_back(line); });
    // The chain only gets to its end if a missing layout and a missing child still give nodes that
    // can be used. Each of the three steps adds one report.
    loadLayout("None.csb")->child<Sprite>("Image_1")->setPicture("none.png");
    using testing::HasSubstr;
    EXPECT_THAT(reports,
                testing::ElementsAre(HasSubstr("None.xml"), HasSubstr("Image_1"), HasSubstr("none.png")));
}

}  // namespace
