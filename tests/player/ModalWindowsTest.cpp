// The modal windows a game's procedures open, as the engine reaches them through the windows
// adapter: the cut scene, the game-over dialog and the conversation window.
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "modals/ConversationWindow.h"
#include "modals/CutSceneWindow.h"
#include "modals/GameOverDialog.h"
#include "positions/PositionFiles.h"
#include "widgets/HtmlPane.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vesk::test {
namespace {

// A solid square, so the cut scene's picture source has a non-null image to hand back.
QImage filled(QColor colour, int size = 8) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// True when any close, minimise or maximise hint is set. The modal windows tested here are
// expected to have none.
bool hasTitleButtons(const QWidget* window) {
    return window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint);
}

// The text format of the first character of the pane's document that carries this text.
QTextCharFormat formatOf(QTextDocument* document, const QString& text) {
    QTextCursor found = document->find(text);
    // When the text is absent, the default format comes back, whose underline and anchor are both
    // false.
    if (found.isNull())
        return {};
    QTextCursor at(document);
    // A cursor's char format is that of the character just before its position. Stepping one past
    // the match start therefore reads the match's first character.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

class ModalWindowsTest : public PlayerTest {};

// The text is expected inside a BODY tag, with the background and fixed bgproperties attributes
// only when BackgroundImage is positive. The cases also show that Continue, Escape and the frame
// each end RunCutScene with the window hidden.
TEST_F(ModalWindowsTest, ACutSceneShowsItsPageInTheNarrativesLookUntilItIsClosed) {
    struct Case {
        const char* what;
        int backgroundImage;
        const char* page;
        std::function<void(QWidget*)> close;
    } cases[] = {
        {"Continue, no background", 0, "<BODY><p>The tide turns.</p></BODY>",
         [](QWidget* window) { ModalAnswerer::clickButton(window, "Continue"); }},
        {"Escape, the style's background picture", 3,
         "<BODY background=\"3\" bgproperties=\"fixed\"><p>The tide turns.</p></BODY>",
         [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"closed by the frame", -1, "<BODY><p>The tide turns.</p></BODY>",
         [](QWidget* window) { window->close(); }},
    };
    PlayerProgram& player = runProgram();
    PaneLook narrative;
    narrative.FontName = "Courier New";
    narrative.PointSize = 15;
    narrative.Background = QColor(0, 0, 0xA0);
    narrative.Text = QColor(0xED, 0xF4, 0x8A);
    narrative.Link = Qt::white;
    // The narrative pane's look is set first, and the cut scene pane is expected to copy it on
    // each run.
    player.mainWindow()->narrative()->setLook(narrative);
    // Only the name "3", which the page's background attribute gives, yields a picture. Any other
    // name gives a null image.
    player.cutSceneWindow()->pane()->setPictureSource(
        [](const QString& name) { return name == "3" ? filled(Qt::red) : QImage(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // BackgroundImage is set before each run, because the page is built from it when the scene
        // opens.
        player.state().BackgroundImage = c.backgroundImage;
        bool seen = false;
        modals.answerNext([&](QWidget* window) {
            seen = true;
            auto* scene = qobject_cast<CutSceneWindow*>(window);
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->windowTitle(), "Dawn at the Light");
            EXPECT_EQ(scene->size(), QSize(538, 439));
            EXPECT_FALSE(hasTitleButtons(scene));
            EXPECT_EQ(scene->pane()->page(), c.page);
            EXPECT_EQ(scene->pane()->look(), narrative);
            // A null picture is expected exactly when BackgroundImage is 0 or -1.
            EXPECT_EQ(scene->pane()->backgroundPicture().isNull(), c.backgroundImage <= 0);
            c.close(window);
        });
        // RunCutScene returns only once the window is closed, so `seen` and the visibility are
        // checked after the modal window has run.
        player.windows().RunCutScene("Dawn at the Light", "<p>The tide turns.</p>");
        EXPECT_TRUE(seen);
        EXPECT_FALSE(player.cutSceneWindow()->isVisible());
    }
}

TEST_F(ModalWindowsTest, ALongCutSceneIsReadFromItsTop) {
    PlayerProgram& player = runProgram();
    QString text;
    // Eighty paragraphs overflow the pane, so the scroll bar gets a range.
    for (int line = 1; line <= 80; ++line)
        text += QString("<p>Line %1 of the scene.</p>").arg(line);
    int scrolledTo = -1;
    int scrollRange = 0;
    modals.answerNext([&](QWidget* window) {
        HtmlPane* pane = qobject_cast<CutSceneWindow*>(window)->pane();
        scrolledTo = pane->verticalScrollBar()->value();
        scrollRange = pane->verticalScrollBar()->maximum();
        ModalAnswerer::clickButton(window, "Continue");
    });
    player.windows().RunCutScene("Cut Scene", text.toStdString());
    // A positive range is what makes the check of 0 mean "at the top"; with no range, any value
    // would be 0.
    EXPECT_GT(scrollRange, 0);
    EXPECT_EQ(scrolledTo, 0);
}

TEST_F(ModalWindowsTest, TheGameOverDialogRestartsOnlyThroughRestart) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> close;
        GameOverChoice choice;
    } cases[] = {
        {"Restart", [](QWidget* w) { ModalAnswerer::clickButton(w, "Restart"); },
         GameOverChoice::Restart},
        {"Exit", [](QWidget* w) { ModalAnswerer::clickButton(w, "Exit"); }, GameOverChoice::Exit},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, GameOverChoice::Exit},
        {"closed by the frame", [](QWidget* w) { w->close(); }, GameOverChoice::Exit},
    };
    // Restart is offered where there is a first position to start the game anew from.
    writeFile(InitialPositionPath(folder.path()), "the installed game's first position");
    PlayerProgram& player = runProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = -1;
        modals.answerNext([&](QWidget* window) {
            auto* dialog = qobject_cast<GameOverDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(hasTitleButtons(dialog));
            bool labelSeen = false;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                labelSeen |= label->text() == "Would you like to re-start or exit the game?";
            EXPECT_TRUE(labelSeen);
            // `finished` carries the dialog's raw result code. A single-shot connection lets each
            // case's lambda run once and write only that case's `result`.
            QObject::connect(
                dialog, &QDialog::finished, dialog, [&](int r) { result = r; },
                Qt::SingleShotConnection);
            c.close(window);
        });
        EXPECT_EQ(player.windows().RunGameOver(), c.choice);
        // The expected codes are 4 for Restart, 2 for Exit, and 0, the rejected code, for Escape
        // or the frame. Every code but 4 maps to GameOverChoice::Exit.
        EXPECT_EQ(result, c.choice == GameOverChoice::Restart ? 4
                          : c.what == std::string("Exit")     ? 2
                                                              : 0);
    }
    EXPECT_EQ(modals.seen().back().Title, "Game Over");
    // Unlike the message boxes, the buttons are compared in the order they were found as children.
    EXPECT_EQ(modals.seen().back().Buttons, (QStringList{"Restart", "Exit"}));
}

TEST_F(ModalWindowsTest, TheConversationWindowShowsWhatTheEngineGivesIt) {
    PlayerProgram& player = runProgram();
    PlayerWindows& windows = player.windows();
    ConversationWindow& window = *player.conversationWindow();
    EXPECT_EQ(window.windowTitle(), "Conversation");
    EXPECT_EQ(window.size(), QSize(540, 439));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor("#77ABCA"));
    // The context-help hint is expected to be set while the close, minimise and maximise hints are
    // not.
    EXPECT_TRUE(window.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(hasTitleButtons(&window));
    EXPECT_EQ(window.speakerPanel()->height(), 32);
    EXPECT_EQ(window.splitter()->handleWidth(), 4);

    // The calls follow the order the engine builds a conversation: caption, speaker panel, partner
    // name, cleared lines, then lines. `true` marks the player's own echoed line.
    windows.SetConversationCaption("Talking to the keeper");
    windows.ShowConversationSpeaker(true);
    windows.SetConversationName("Old Tam");
    windows.ClearConversation();
    windows.AddConversationLine("Tam looks up.", false);
    windows.AddConversationLine("Is the lamp lit?", true);
    windows.HideChoices();
    EXPECT_TRUE(window.choicesPane()->isHidden());
    windows.ShowChoices({"<img src=\"newimage\"> <a href=\"1:2\">Ask about the lamp</a><br>",
                         "<a href=\"0:-1\">Leave</a>"});
    EXPECT_FALSE(window.choicesPane()->isHidden());
    EXPECT_EQ(window.windowTitle(), "Talking to the keeper");
    EXPECT_EQ(window.partnerLabel()->text(), "Old Tam");
    // Each line ends in <br>, and the echoed one is wrapped in a red font tag. An "#END" anchor
    // stays last, and after ClearConversation it is the only entry.
    EXPECT_EQ(window.conversationLines(),
              (QStringList{"Tam looks up.<br>", "<font color=\"red\">Is the lamp lit?</font><br>",
                           "<br><a name = '#END'/>"}));
    // The choices' links carry no underline; the echoed line is red.
    EXPECT_FALSE(formatOf(window.choicesPane()->document(), "Ask about").fontUnderline());
    EXPECT_TRUE(formatOf(window.choicesPane()->document(), "Ask about").isAnchor());
    EXPECT_EQ(formatOf(window.conversationPane()->document(), "lamp lit").foreground().color(),
              QColor(Qt::red));
    // "newimage" is the window's own picture.
    EXPECT_EQ(window.choicesPane()
                  ->document()
                  ->resource(QTextDocument::ImageResource, QUrl("newimage"))
                  .value<QImage>()
                  .size(),
              QSize(16, 16));

    const struct {
        const char* what;
        int attitude;
        const char* hint;
    } attitudes[] = {
        {"hostile", -1, "Hostile"}, {"neutral", 0, "Neutral"}, {"friendly", 1, "Friendly"}};
    // Each of -1, 0 and 1 is expected to show the label with its own tooltip and a 16 by 16
    // pixmap.
    for (const auto& a : attitudes) {
        windows.ShowAttitude(a.attitude);
        EXPECT_FALSE(window.attitudeLabel()->isHidden()) << a.what;
        EXPECT_EQ(window.attitudeLabel()->toolTip(), a.hint) << a.what;
        EXPECT_EQ(window.attitudeLabel()->pixmap().size(), QSize(16, 16)) << a.what;
    }
    windows.HideAttitude();
    EXPECT_TRUE(window.attitudeLabel()->isHidden());
    windows.ShowConversationSpeaker(false);
    EXPECT_TRUE(window.speakerPanel()->isHidden());

    windows.ClearConversation();
    EXPECT_EQ(window.conversationLines(), QStringList{"<br><a name = '#END'/>"});
}

TEST_F(ModalWindowsTest, TheConversationRunsUntilTheExitLinkClosesIt) {
    PlayerProgram& player = runProgram();
    PlayerWindows& windows = player.windows();
    ConversationWindow& window = *player.conversationWindow();
    PaneLook narrative = player.mainWindow()->narrative()->look();
    narrative.PointSize = 17;
    player.mainWindow()->narrative()->setLook(narrative);
    QStringList clicked;
    // This callback stands in for the engine. The exit address "0:-1" closes the window, and any
    // other address echoes a line.
    window.choiceClicked = [&](const QString& address) {
        clicked << address;
        if (address == "0:-1")
            windows.CloseConversation();
        else
            windows.AddConversationLine("You asked.", true);
    };
    windows.ClearConversation();
    windows.ShowChoices({"<a href=\"1:2\">Ask</a><br>", "<a href=\"0:-1\">Leave</a>"});

    // Closed by its frame: not the exit link.
    modals.answerNext([&](QWidget* shown) {
        EXPECT_EQ(shown, &window);
        EXPECT_EQ(window.conversationPane()->look().PointSize, 17);
        EXPECT_EQ(window.choicesPane()->look().PointSize, 17);
        shown->close();
    });
    EXPECT_FALSE(windows.RunConversation());

    // The links, clicked with the mouse, go to the engine once their click is over.
    const auto clickLink = [&](const QString& text) {
        HtmlPane* pane = window.choicesPane();
        QTextCursor found = pane->document()->find(text);
        ASSERT_FALSE(found.isNull());
        QTextCursor at(pane->document());
        at.setPosition(found.selectionStart() + 1);
        // The click goes to the viewport at the centre of the cursor rectangle one character into
        // the link, a point on the link's text.
        const QRect place = pane->cursorRect(at);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, place.center());
    };
    modals.answerNext([&](QWidget*) {
        clickLink("Ask");
        // The address is delivered through the event queue, so nothing has arrived until
        // processEvents runs.
        EXPECT_TRUE(clicked.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(clicked, QStringList{"1:2"});
        // Clicking Leave closes the window from inside the answer, which ends the RunConversation
        // below.
        clickLink("Leave");
    });
    EXPECT_TRUE(windows.RunConversation());
    EXPECT_EQ(clicked, (QStringList{"1:2", "0:-1"}));
    // The echoed line comes before the "#END" anchor, so it is first in the list.
    EXPECT_TRUE(window.conversationLines().front().contains("You asked."));
    // The window is expected to be hidden once RunConversation has returned.
    EXPECT_FALSE(window.isVisible());
}

// Each case pushes a new narrative entry straight into state, and the answer reads the narrative
// pane while the modal window shows. Every kind of modal window is expected to bring the pane up
// to date before it opens.
TEST_F(ModalWindowsTest, EachModalWindowOpensOverTheNarrativeAsItStands) {
    PlayerProgram& player = runProgram();
    PlayerWindows& windows = player.windows();
    struct Case {
        const char* what;
        const char* close; // the button that closes it; none: its frame
        std::function<void()> open;
    } cases[] = {
        {"a cut scene", "Continue", [&] { windows.RunCutScene("Night", "<p>Dark.</p>"); }},
        {"the game over", "Exit", [&] { windows.RunGameOver(); }},
        {"a conversation", nullptr, [&] { windows.RunConversation(); }},
        {"a question", "Yes",
         [&] { windows.MessageDlg("Sure?", DialogType::Confirmation, DialogButtons::YesNo); }},
        {"a message", "OK", [&] { windows.ShowMessage("Note this."); }},
    };
    int said = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the game said last, not yet shown in the pane.
        const QString last = QString("The game's words number %1.").arg(++said);
        player.state().NarrativeList.push_back("<p>" + last.toStdString() + "</p>");
        QString behind;
        modals.answerNext([&](QWidget* window) {
            behind = player.mainWindow()->narrative()->toPlainText();
            if (c.close)
                ModalAnswerer::clickButton(window, c.close);
            else
                window->close();
        });
        // The openers block until the answer closes their window, so `behind` is filled by the
        // time the checks run.
        c.open();
        // An empty queue confirms the opener really showed a modal window and used the queued
        // answer.
        EXPECT_TRUE(modals.allAnswered());
        // The text is trimmed because the pane's plain text may end in blank lines after the last
        // paragraph.
        EXPECT_TRUE(behind.trimmed().endsWith(last)) << behind.toStdString();
    }
}

TEST_F(ModalWindowsTest, TheConversationTakesTheGamesFirstTwoFontGroups) {
    PlayerProgram& player = runProgram();
    GameFontGroup conversation;
    conversation.PanelColour = 0x00FF00; // green
    GameFontGroup choices;
    choices.TextColour = 0x0000FF; // red: the red byte is the low one
    choices.Size = 14;
    // The second group sets the choices pane, and the third is passed as defaults that nothing
    // here checks.
    player.windows().ApplyGameFonts(conversation, choices, GameFontGroup{});
    ConversationWindow& window = *player.conversationWindow();
    // Both panels are found by object name, and both are expected to take the first group's
    // PanelColour.
    EXPECT_EQ(window.findChild<QWidget*>("pnlConv")->palette().color(QPalette::Window),
              QColor(0, 255, 0));
    EXPECT_EQ(window.findChild<QWidget*>("pnlList")->palette().color(QPalette::Window),
              QColor(0, 255, 0));
    EXPECT_EQ(window.choicesPane()->look().Text, QColor(255, 0, 0));
    EXPECT_EQ(window.choicesPane()->look().PointSize, 14);
}

} // namespace
} // namespace vesk::test
