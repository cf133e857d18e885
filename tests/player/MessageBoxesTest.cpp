// Message dialogs and file dialog filters as the store and the engine ask for them.
#include "dialogs/MessageBoxes.h"

#include "PlayerTest.h"
#include "dialogs/FileDialogs.h"

#include <QMessageBox>
#include <QTest>

namespace vesk::test {
namespace {

class MessageBoxesTest : public PlayerTest {};

// Each case is answered through the modal answerer, which records the title, text and visible
// buttons. The icon is read inside the answer because that is when the box is still shown.
TEST_F(MessageBoxesTest, CaptionIconAndButtonsByTypeAndButtonSet) {
    struct Case {
        const char* what;
        DialogType type;
        DialogButtons buttons;
        const char* click;
        const char* caption;
        QMessageBox::Icon icon;
        QStringList offered;
        DialogResult result;
    } cases[] = {
        {"a warning",
         DialogType::Warning,
         DialogButtons::Ok,
         "OK",
         "Warning",
         QMessageBox::Warning,
         {"OK"},
         DialogResult::Ok},
        {"an error",
         DialogType::Error,
         DialogButtons::Ok,
         "OK",
         "Error",
         QMessageBox::Critical,
         {"OK"},
         DialogResult::Ok},
        {"information",
         DialogType::Information,
         DialogButtons::Ok,
         "OK",
         "Information",
         QMessageBox::Information,
         {"OK"},
         DialogResult::Ok},
        {"a yes-or-no question",
         DialogType::Confirmation,
         DialogButtons::YesNo,
         "Yes",
         "Confirm",
         QMessageBox::Question,
         {"Yes", "No"},
         DialogResult::Yes},
        {"answered no",
         DialogType::Confirmation,
         DialogButtons::YesNo,
         "No",
         "Confirm",
         QMessageBox::Question,
         {"Yes", "No"},
         DialogResult::No},
        {"a question with cancel",
         DialogType::Confirmation,
         DialogButtons::YesNoCancel,
         "Cancel",
         "Confirm",
         QMessageBox::Question,
         {"Yes", "No", "Cancel"},
         DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // NoIcon is the starting value, so an answer that never ran fails the icon check instead
        // of passing by chance.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        modals.answerNext([&](QWidget* window) {
            icon = qobject_cast<QMessageBox*>(window)->icon();
            ModalAnswerer::clickButton(window, c.click);
        });
        // The text is passed with a carriage return, and the box is expected to show it as a
        // newline.
        EXPECT_EQ(RunMessageDialog(nullptr, "Line one\rLine two", c.type, c.buttons), c.result);
        const SeenModal& seen = modals.seen().back();
        EXPECT_EQ(seen.Title, c.caption);
        EXPECT_EQ(seen.Text, "Line one\nLine two");
        // Button order on screen depends on the platform style, so both lists are sorted before
        // they are compared.
        QStringList offered = seen.Buttons;
        offered.sort();
        QStringList expected = c.offered;
        expected.sort();
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(icon, c.icon);
    }
}

// Escape is expected to give Cancel when the set has it, otherwise No, otherwise Ok.
TEST_F(MessageBoxesTest, EscapeAnswersCancelElseNoElseOk) {
    struct Case {
        DialogButtons buttons;
        DialogResult result;
    } cases[] = {
        {DialogButtons::Ok, DialogResult::Ok},
        {DialogButtons::YesNo, DialogResult::No},
        {DialogButtons::YesNoCancel, DialogResult::Cancel},
    };
    for (const Case& c : cases) {
        modals.answerNext([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
        EXPECT_EQ(RunMessageDialog(nullptr, "Leave?", DialogType::Confirmation, c.buttons),
                  c.result);
    }
}

// The player's own dialogs are reached through `windows()`, so they go through the same modal
// answerer as RunMessageDialog.
TEST_F(MessageBoxesTest, ThePlayersDialogsAndPlainMessages) {
    PlayerProgram& player = runProgram();
    modals.clickNext("OK");
    player.windows().ShowMessage("/tmp/PData/Sub");
    EXPECT_EQ(modals.seen().back().Title, "VESK");
    EXPECT_EQ(modals.seen().back().Text, "/tmp/PData/Sub");
    player.windows().SetApplicationTitle("The Cottage");
    modals.clickNext("Yes");
    EXPECT_EQ(
        player.windows().MessageDlg("Overwrite?", DialogType::Confirmation, DialogButtons::YesNo),
        DialogResult::Yes);
    // File dialogs go through the program's file chooser.
    files.opens.push_back(folder.path() / "game.VSK");
    // One options value serves both dialogs. The open returns the single path queued in
    // `files.opens`, and the save finds nothing queued and gives nullopt. Both requests are
    // recorded, and the filter reaches the chooser unchanged.
    const FileDialogOptions options{"Install", "VESK Game Files|*.VSK", folder.path(), "VSK", ""};
    EXPECT_EQ(player.windows().OpenFileDialog(options), folder.path() / "game.VSK");
    EXPECT_EQ(player.windows().SaveFileDialog(options), std::nullopt);
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(files.asked.front().Filter, "VESK Game Files|*.VSK");
}

// FileDialogFilter turns "description|patterns" pairs, with patterns split by ';', into Qt's
// "description (patterns)" form joined by ";;". It adds the other case of each pattern right after
// it. For example, "Saved|*.vsg" gives "Saved (*.vsg *.VSG)". "*" has no other case and stays
// alone, and an empty filter gives an empty string.
TEST(FileDialogFilterTest, BothCasesOfEveryPattern) {
    struct Case {
        const char* what;
        const char* filter;
        const char* qt;
    } cases[] = {
        {"one pair", "VESK Game Files|*.VSK", "VESK Game Files (*.VSK *.vsk)"},
        {"lower case written", "Saved|*.vsg", "Saved (*.vsg *.VSG)"},
        {"several patterns", "Games|*.VSK;*.VSG", "Games (*.VSK *.vsk *.VSG *.vsg)"},
        {"several pairs", "Saved|*.VSG|All|*", "Saved (*.VSG *.vsg);;All (*)"},
        {"no pattern", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilter(c.filter), c.qt) << c.what;
}

} // namespace
} // namespace vesk::test
