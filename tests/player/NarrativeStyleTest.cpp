// The narrative style as the windows show it: the game's style row or the user's own style.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "narrative/CommandEcho.h"
#include "narrative/Narrative.h"
#include "widgets/HtmlPane.h"

#include <QTextBlock>
#include <QTextDocument>

namespace vesk::test {
namespace {

class NarrativeStyleWindowsTest : public PlayerTest {
protected:
    void SetUp() override {
        makeProgram(game.folder());
        ASSERT_TRUE(startProgram());
        program->data().OpenDataSets();
        SharedState& state = program->state();
        state.TextSize = 16;
        state.FontName = "Liberation Sans";
        state.BackColour = 0x000080; // clMaroon
        state.TextColour = 0xFFFFFF;
        state.LinkColour = 0x00FF00;
        state.InputColour = 0xFF0000;
    }
    void TearDown() override {
        program->data().Disconnect();
        PlayerTest::TearDown();
    }
    PaneLook narrative() { return program->mainWindow()->narrative()->look(); }

    fixture::FixtureGame game;
};

TEST_F(NarrativeStyleWindowsTest, TheAdventureStyleWithItsRowWithoutItAndTheUsersOwn) {
    SharedState& state = program->state();
    state.UseAdventureStyle = true;
    // Style 1: 'Georgia', '$00202020', 'clSilver', 'clYellow', 'clLime', picture 1.
    program->windows().ApplyNarrativeStyle(1);
    EXPECT_EQ(narrative(), (PaneLook{"Georgia", 16, QColor(0x20, 0x20, 0x20),
                                     QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0x00)}));
    EXPECT_EQ(state.InputColourHTML, "#00FF00");
    EXPECT_EQ(state.BackgroundImage, 1);

    // No style 9: only the size follows the text size.
    state.TextSize = 10;
    program->windows().ApplyNarrativeStyle(9);
    EXPECT_EQ(narrative(), (PaneLook{"Georgia", 10, QColor(0x20, 0x20, 0x20),
                                     QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0x00)}));
    EXPECT_EQ(state.StyleRecord, 9);

    state.UseAdventureStyle = false;
    program->windows().ApplyNarrativeStyle(0);
    EXPECT_EQ(narrative(), (PaneLook{"Liberation Sans", 10, QColor(0x80, 0, 0),
                                     QColor(0xFF, 0xFF, 0xFF), QColor(0, 0xFF, 0)}));
    EXPECT_EQ(state.InputColourHTML, "#0000FF");
    EXPECT_EQ(state.BackgroundImage, 1);
}

// The echoes the narrative shows take the echo colour of the style chosen after them, so that
// they stay readable on the new background: the game's style and the user's own, both ways.
TEST_F(NarrativeStyleWindowsTest, KeptEchoesShowInTheEchoColourOfANewStyle) {
    SharedState& state = program->state();
    PlayerWindows& windows = program->windows();
    const auto echoColours = [&] {
        std::vector<std::string> colours;
        const QTextDocument* shown = program->mainWindow()->narrative()->document();
        for (QTextBlock block = shown->begin(); block.isValid(); block = block.next())
            for (auto piece = block.begin(); !piece.atEnd(); ++piece)
                if (piece.fragment().text().startsWith("look"))
                    colours.push_back(
                        piece.fragment().charFormat().foreground().color().name().toStdString());
        return colours;
    };
    state.UseAdventureStyle = true;
    windows.ApplyNarrativeStyle(1); // the game's style 1: lime echoes
    ClearNarrative(state);
    for (const char* command : {"look north", "look south"}) {
        EchoCommand(program->engine(), command);
        AppendNarrative(state, "Nothing there.");
        windows.LoadNarrative(state.NarrativeList);
    }
    EXPECT_EQ(echoColours(), (std::vector<std::string>{"#00ff00", "#00ff00"}));

    state.UseAdventureStyle = false; // the user's own: blue echoes
    windows.ApplyNarrativeStyle(0);
    EXPECT_EQ(echoColours(), (std::vector<std::string>{"#0000ff", "#0000ff"}));
    state.UseAdventureStyle = true;
    windows.ApplyNarrativeStyle(1);
    EXPECT_EQ(echoColours(), (std::vector<std::string>{"#00ff00", "#00ff00"}));
}

TEST_F(NarrativeStyleWindowsTest, TheNarrativeShowsTheGamesPictures) {
    // Picture 1 of the fixture is a 2 by 2 picture; a missing one is empty.
    EXPECT_EQ(program->windows().GamePicture("1").size(), QSize(2, 2));
    EXPECT_TRUE(program->windows().GamePicture("99").isNull());
    EXPECT_TRUE(program->windows().GamePicture("/etc/hostname").isNull());
    program->windows().LoadNarrative(
        {"<BODY>", "<p ALIGN=CENTER><img src = 1></p><BR>", "<br><a name = '#END'/>", "</BODY>"});
    EXPECT_EQ(program->mainWindow()
                  ->narrative()
                  ->document()
                  ->resource(QTextDocument::ImageResource, QUrl("1"))
                  .value<QImage>()
                  .size(),
              QSize(2, 2));
}

} // namespace
} // namespace vesk::test
