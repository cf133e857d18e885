// The transcript, the about boxes and the View Preferences dialog.
#include "PlayerTest.h"
#include "dialogs/AboutBoxes.h"
#include "dialogs/TranscriptWindow.h"
#include "dialogs/ViewPrefsDialog.h"
#include "mainwindow/MainWindow.h"
#include "settings/SystemColours.h"
#include "widgets/HtmlPane.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace vesk::test {
namespace {

// The fixture adds nothing to PlayerTest.
class ViewsTest : public PlayerTest {};

// Collects the text of every QLabel anywhere under the window, so the About check does not depend
// on how the labels are laid out.
QStringList labelTexts(QWidget* window) {
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST_F(ViewsTest, TranscriptLinesCarryTheTimeOfDay) {
    PlayerProgram& player = runProgram();
    player.windows().AddTranscriptLine("look");
    player.windows().AddTranscriptLine("------------------------------");
    const QStringList lines = player.transcript()->lines();
    ASSERT_EQ(lines.size(), 2);
    // A stamped line is two-digit hours, minutes and seconds, then " : ", then the text; "12:00:00
    // : look" captures "look".
    const QRegularExpression stamped(R"(^\d\d:\d\d:\d\d : (.*)$)");
    EXPECT_EQ(stamped.match(lines[0]).captured(1), "look");
    EXPECT_EQ(stamped.match(lines[1]).captured(1), "------------------------------");
    EXPECT_EQ(player.transcript()->windowTitle(), "Transcript");
    player.mainWindow()->showTranscriptAction()->trigger();
    EXPECT_TRUE(player.transcript()->isVisible());

    // The window shows the lines added while it was hidden, and those added while it is shown.
    player.windows().AddTranscriptLine("wait");
    // Found by object name; ASSERT stops the test before a null pointer is used.
    const auto* text = player.transcript()->findChild<QPlainTextEdit*>("mmoTranscript");
    ASSERT_NE(text, nullptr);
    // Splitting the widget's text on newlines must give exactly the stored lines, so the window
    // shows each stored line once, in order.
    EXPECT_EQ(text->toPlainText().split('\n'), player.transcript()->lines());
    ASSERT_EQ(player.transcript()->lines().size(), 3);
    EXPECT_EQ(stamped.match(player.transcript()->lines()[2]).captured(1), "wait");
    // A line added while hidden must appear once the window is shown again, as the fourth line.
    player.transcript()->hide();
    player.windows().AddTranscriptLine("north");
    player.mainWindow()->showTranscriptAction()->trigger();
    EXPECT_EQ(text->toPlainText().split('\n'), player.transcript()->lines());
    EXPECT_EQ(stamped.match(text->toPlainText().split('\n').value(3)).captured(1), "north");
}

TEST_F(ViewsTest, AboutTheGameShowsTheTitleAndTheAboutText) {
    PlayerProgram& player = runProgram();
    player.windows().SetAboutText("A short tale of roses.");
    player.windows().SetApplicationTitle("The Cottage");
    QString name, text;
    // Starts as StrongFocus so the final check proves the dialog itself set NoFocus.
    Qt::FocusPolicy memoFocus = Qt::StrongFocus;
    // The answer runs while the modal is open, so the values are copied into locals and checked
    // after trigger() returns.
    modals.answerNext([&](QWidget* window) {
        auto* about = qobject_cast<AboutGameDialog*>(window);
        name = about->gameName();
        text = about->aboutText();
        memoFocus = about->findChild<QPlainTextEdit*>("memoAbout")->focusPolicy();
        ModalAnswerer::clickButton(window, "OK");
    });
    player.mainWindow()->aboutGameAction()->trigger();
    EXPECT_EQ(modals.seen().back().Title, "About the game...");
    EXPECT_EQ(name, "The Cottage");
    EXPECT_EQ(text, "A short tale of roses.");
    EXPECT_EQ(memoFocus, Qt::NoFocus);
}

TEST_F(ViewsTest, AboutVeskShowsThePlayersVersion) {
    PlayerProgram& player = runProgram();
    QStringList texts;
    modals.answerNext([&](QWidget* window) {
        texts = labelTexts(window);
        ModalAnswerer::clickButton(window, "OK");
    });
    player.mainWindow()->aboutVeskAction()->trigger();
    EXPECT_EQ(modals.seen().back().Title, "About VESK...");
    EXPECT_TRUE(texts.contains("Player Version 3"));
    EXPECT_TRUE(texts.contains("The easy-to-use text adventure game system."));
}

TEST_F(ViewsTest, ViewPreferencesOpensOnTheGlobalsAndChangesThemAtOnce) {
    PlayerProgram& player = runProgram();
    SharedState& state = player.state();
    // Each value is distinct so that every control in the dialog can be matched to its own global.
    state.TextSize = 14;
    state.MaxNarrativeLines = 120;
    state.BackColour = 0x102030;
    state.TextColour = 0x405060;
    state.LinkColour = 0x708090;
    state.InputColour = 0xA0B0C0;
    state.FontName = "Liberation Sans";
    state.UseAdventureStyle = true;

    modals.answerNext([&](QWidget* window) {
        auto* dialog = qobject_cast<ViewPrefsDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "View Preferences");
        EXPECT_TRUE(dialog->adventureStyleButton()->isChecked());
        EXPECT_EQ(dialog->ownStyleButton()->text(), "Use my own style set below");
        // Swatch tags 1 to 4 are the background, text, link and input colours, in that order.
        const TColor opened[] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
        for (int tag = 1; tag <= 4; ++tag)
            EXPECT_EQ(FromQColor(dialog->swatch(tag)->colour()), opened[tag - 1]) << tag;
        EXPECT_EQ(dialog->swatch(4)->toolTip(),
                  "The colour of the user's reponses. They are always in italics");
        EXPECT_EQ(dialog->sizeBar()->value(), 14);
        EXPECT_EQ(dialog->linesBox()->value(), 120);

        // The number of lines stops at 30 and 10000.
        dialog->linesBox()->setValue(5);
        EXPECT_EQ(dialog->linesBox()->value(), 30);
        dialog->linesBox()->setValue(20000);
        EXPECT_EQ(dialog->linesBox()->value(), 10000);
        // 400 is left in the box and checked in the state after the dialog closes.
        dialog->linesBox()->setValue(400);

        // A swatch's colour, chosen and confirmed, is the user's colour at once.
        modals.answerNext([](QWidget* colours) {
            qobject_cast<QColorDialog*>(colours)->setCurrentColor(QColor(0x12, 0x34, 0x56));
            ModalAnswerer::clickButton(colours, "OK");
        });
        emit dialog->swatch(1)->clicked();
        // TColor keeps red in the low byte, so QColor(0x12, 0x34, 0x56) becomes 0x563412.
        EXPECT_EQ(state.BackColour, 0x563412u);
        // A cancelled colour dialog changes nothing.
        modals.clickNext("Cancel");
        emit dialog->swatch(2)->clicked();
        EXPECT_EQ(state.TextColour, 0x405060u);

        // The font dialog names the user's font.
        modals.answerNext([](QWidget* fonts) {
            qobject_cast<QFontDialog*>(fonts)->setCurrentFont(QFont("Liberation Mono"));
            ModalAnswerer::clickButton(fonts, "OK");
        });
        // Clicking the font label opens the font dialog answered above.
        QTest::mouseClick(dialog->fontLabel(), Qt::LeftButton);
        EXPECT_EQ(state.FontName, "Liberation Mono");

        // The size bar sets the size and the demonstration text at once.
        dialog->sizeBar()->setValue(18);
        EXPECT_EQ(state.TextSize, 18);
        // The demonstration pane follows the size bar straight away.
        EXPECT_EQ(dialog->demonstration()->look().PointSize, 18);
        EXPECT_TRUE(
            dialog->demonstration()->toPlainText().contains("This is the demonstration text size"));

        dialog->ownStyleButton()->click();
        EXPECT_FALSE(state.UseAdventureStyle);
        ModalAnswerer::clickButton(window, "Close");
    });
    player.mainWindow()->viewPrefsAction()->trigger();

    EXPECT_EQ(state.MaxNarrativeLines, 400);
    // Closing applied the user's own style to the narrative.
    const PaneLook look = player.mainWindow()->narrative()->look();
    EXPECT_EQ(look.Background, QColor(0x12, 0x34, 0x56));
    // Stored 0x405060 reads back as red 0x60, green 0x50, blue 0x40, since red is the low byte.
    EXPECT_EQ(look.Text, QColor(0x60, 0x50, 0x40));
    EXPECT_EQ(look.Link, QColor(0x90, 0x80, 0x70));
    EXPECT_EQ(look.FontName, "Liberation Mono");
    EXPECT_EQ(look.PointSize, 18);
    // 0xA0B0C0 becomes "#C0B0A0" by the same byte order.
    EXPECT_EQ(state.InputColourHTML, "#C0B0A0");
}

TEST_F(ViewsTest, TheCloseBoxKeepsEveryChangeToo) {
    PlayerProgram& player = runProgram();
    player.state().MaxNarrativeLines = 50;
    modals.answerNext([](QWidget* window) {
        // Closing through the window's close box rather than the Close button must still keep the
        // change to 60.
        qobject_cast<ViewPrefsDialog*>(window)->linesBox()->setValue(60);
        window->close();
    });
    // The dialog is opened directly through windows() rather than through the menu action.
    player.windows().ShowViewPreferences();
    EXPECT_EQ(player.state().MaxNarrativeLines, 60);
}

} // namespace
} // namespace vesk::test
