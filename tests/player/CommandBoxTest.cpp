// The command box of the main window and the keys typed anywhere in the window, against the
// recording engine.
#include "MainWindowTest.h"
#include "PlayerTest.h"
#include "widgets/HtmlPane.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace vesk::test {
namespace {

using Calls = std::vector<std::string>;

class CommandBoxTest : public MainWindowTest {
protected:
    // The window is activated and awaited before each test because the keys below are routed
    // through QApplication's focus and popup widgets, which follow the active window.
    CommandBoxTest() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QComboBox* box() const { return window.commandBox(); }
    void typeIntoBox(const QString& text) { TypeCommand(box(), text); }
    // Presses a key as the keyboard does: an open popup takes it, else the widget with the
    // focus.
    static void press(Qt::Key key, const QString& text = {}) {
        // An open popup, such as the completer's drop-down, takes the key before the focused
        // widget does. The completion test depends on this, since Down and Return must reach the
        // suggestion list while it shows.
        QWidget* receiver = QApplication::activePopupWidget();
        if (!receiver)
            receiver = QApplication::focusWidget();
        ASSERT_NE(receiver, nullptr);
        // Press and release are both sent with sendEvent, which delivers them at once, so the
        // receiver has handled the key when press returns.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(receiver, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(receiver, &up);
    }
    // Each character is sent as the key code of its upper-case letter, with the character itself
    // as the text. For example, "ex" sends Key_E with "e" and then Key_X with "x". This matches
    // keys only for letters, whose Qt::Key values equal their upper-case Unicode codes.
    static void typeKeys(const QString& letters) {
        for (const QChar letter : letters)
            press(static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
    }
};

TEST_F(CommandBoxTest, EnterRunsTheTypedLineAndShowsTheNarrativeAtItsEnd) {
    // The hook fills the narrative with 200 lines so that it overflows, giving its scroll bar a
    // range to be scrolled to the end of.
    engine.onCommandLine = [&] {
        state.NarrativeList.clear();
        for (int line = 1; line <= 200; ++line)
            state.NarrativeList.push_back("line " + std::to_string(line) + "<BR>");
    };
    // FirstItemKind is set beforehand so that the -1 checked afterwards shows the typed command
    // reset it.
    state.FirstItemKind = 1;
    typeIntoBox("take lamp, north");
    EXPECT_EQ(engine.takeCalls(), Calls{"RunCommandLine take lamp, north"});
    EXPECT_EQ(state.TypedCommand, "take lamp, north");
    EXPECT_EQ(state.FirstItemKind, -1); // a typed command ends a pending click command
    EXPECT_EQ(box()->currentText(), "");
    EXPECT_EQ(box()->count(), 0); // Enter adds nothing to the history itself
    QScrollBar* scroll = window.narrative()->verticalScrollBar();
    // A positive maximum proves the narrative overflowed; otherwise the value-equals-maximum check
    // below would hold trivially at zero.
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_TRUE(window.narrative()->toPlainText().trimmed().endsWith("line 200"));

    // Keypad Enter as well.
    box()->setEditText("look");
    // Keypad Enter arrives as Key_Enter with KeypadModifier, a different key from Return, and must
    // run the line too.
    QTest::keyClick(box()->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(engine.takeCalls(), Calls{"RunCommandLine look"});
}

TEST_F(CommandBoxTest, ABlankLineDoesNothingAndAnEndedGameKeepsTheLine) {
    // Three blanks call no engine method, yet the typed line is still stored in state.
    typeIntoBox("   ");
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(state.TypedCommand, "   ");

    // The hook ends the game with GameLeaveAsked, and in that case the box keeps the line instead
    // of being emptied.
    engine.onCommandLine = [&] {
        state.NarrativeList = {"You fall.<BR>"};
        state.GameState = GameLeaveAsked;
    };
    typeIntoBox("jump off the cliff");
    EXPECT_EQ(engine.takeCalls(), Calls{"RunCommandLine jump off the cliff"});
    EXPECT_EQ(box()->currentText(), "jump off the cliff");
    EXPECT_EQ(window.narrative()->toPlainText().trimmed(), "You fall.");
}

TEST_F(CommandBoxTest, KeysTypedElsewhereInTheWindowGoToTheEndOfTheBox) {
    HtmlPane* narrative = window.narrative();
    box()->setEditText("loo");
    narrative->setFocus();
    ASSERT_TRUE(narrative->hasFocus());
    QTest::keyClick(narrative, Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(box()->currentText(), "look");
    EXPECT_TRUE(box()->lineEdit()->hasFocus());
    // The cursor sits at 4, the length of "look", so the typed K went to the end and not to the
    // cursor's old place.
    EXPECT_EQ(box()->lineEdit()->cursorPosition(), 4);

    // Keys as the keyboard sends them: the key, its modifiers and the text it types.
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* boxAfter;
    };
    // Only keys whose text is printable and that have no Ctrl or Alt are appended. Shift+A turns
    // "t" into "tA", while Ctrl+L's "\x0c", Tab's "\t" and F1's empty text leave "t" as it is.
    const Case cases[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", "ta"},
        {"a capital letter keeps its case", Qt::Key_A, Qt::ShiftModifier, "A", "tA"},
        {"a letter beyond ASCII", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", "t\u00e9"},
        {"a blank", Qt::Key_Space, Qt::NoModifier, " ", "t "},
        {"a keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", "t7"},
        {"Ctrl+L is no typing", Qt::Key_L, Qt::ControlModifier, "\x0c", "t"},
        {"Alt+F is no typing", Qt::Key_F, Qt::AltModifier, "f", "t"},
        {"F1 types nothing", Qt::Key_F1, Qt::NoModifier, "", "t"},
        {"an arrow types nothing", Qt::Key_Down, Qt::NoModifier, "", "t"},
        {"Tab types nothing", Qt::Key_Tab, Qt::NoModifier, "\t", "t"},
        {"Escape types nothing", Qt::Key_Escape, Qt::NoModifier, "\x1b", "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box()->setEditText("t");
        ListBoxOver* list = window.inventoryList();
        list->setFocus();
        // Only a KeyPress is sent, and it goes to the inventory list, so the box gets the key
        // through the window's forwarding alone.
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        QApplication::sendEvent(list, &key);
        EXPECT_EQ(box()->currentText(), QString::fromUtf8(c.boxAfter));
    }
    // None of these keys ran a command, Return not being among them.
    EXPECT_TRUE(engine.calls.empty());

    // On the Map page the box is hidden and keys are left to the page.
    box()->setEditText("t");
    window.pages()->setCurrentWidget(window.mapPage());
    window.pages()->setFocus();
    QTest::keyClick(window.pages(), Qt::Key_A);
    EXPECT_EQ(box()->currentText(), "t");
    // The main page is restored so that the box is visible again for the Enter check that follows.
    window.pages()->setCurrentWidget(window.mainGamePage());

    // Enter outside the box submits what it holds.
    box()->setEditText("wait");
    narrative->setFocus();
    // Return pressed in the narrative submits what the box holds and then empties the box, just as
    // Enter inside the box does.
    QTest::keyClick(narrative, Qt::Key_Return);
    EXPECT_EQ(engine.takeCalls(), Calls{"RunCommandLine wait"});
    EXPECT_EQ(box()->currentText(), "");
}

TEST_F(CommandBoxTest, CompletionOffersTheHistoryAndReturnRunsWhatWasTyped) {
    box()->addItem("Examine the upturned boat");
    box()->addItem("Unlock the tower door with iron key");
    struct Case {
        const char* what;
        const char* typed;
        std::function<void()> take; // takes a suggestion; none: none taken
        const char* run;
    };
    // The drop-down of the completion (none while completion shows none).
    const auto popup = [this] { return box()->completer()->popup(); };
    // popup() is checked for null before its visibility is read, since the completer may not have
    // made its drop-down yet.
    const auto offered = [&] { return popup() && popup()->isVisible(); };
    // Typing and pressing Return runs exactly what was typed. For example, "exa" runs
    // "RunCommandLine exa", not the history entry it begins. Only the Down arrow or a click takes
    // a suggestion.
    const Case cases[] = {
        {"one letter", "e", nullptr, "e"},
        {"another letter", "u", nullptr, "u"},
        {"the beginning of a command", "exa", nullptr, "exa"},
        {"the suggestion reached by the arrow keys", "ex", [] { press(Qt::Key_Down); },
         "Examine the upturned boat"},
        {"the suggestion clicked", "un",
         [&] {
             ASSERT_TRUE(offered());
             const QModelIndex first = popup()->model()->index(0, 0);
             // The click lands on the centre of the first row's rectangle, in the viewport's
             // coordinates, where the view takes mouse events.
             QTest::mouseClick(popup()->viewport(), Qt::LeftButton, {},
                               popup()->visualRect(first).center());
         },
         "Unlock the tower door with iron key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is emptied and focused before each case so that no text or popup carries over
        // from the previous one.
        box()->clearEditText();
        box()->lineEdit()->setFocus();
        typeKeys(c.typed);
        EXPECT_TRUE(offered()) << "the history is offered";
        if (c.take)
            c.take();
        // With the drop-down open, press hands Return to the popup, not to the line edit.
        press(Qt::Key_Return);
        EXPECT_EQ(engine.takeCalls(), Calls{std::string("RunCommandLine ") + c.run});
        EXPECT_FALSE(offered());
        // The box is emptied for the next command: the drop-down puts back no suggestion.
        EXPECT_EQ(box()->currentText().toStdString(), "");
    }
}

} // namespace
} // namespace vesk::test
