// Clicks on the item lists, the verb and command buttons of the main window, against the
// recording engine.
#include "MainWindowTest.h"
#include "PlayerTest.h"
#include "mainwindow/Themes.h"
#include "widgets/CompassPad.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <optional>

namespace vesk::test {
namespace {

using Calls = std::vector<std::string>;
using ClickCommandsTest = MainWindowTest;

// Short names for the two lists the cases click in.
constexpr auto Env = ItemListBox::Environment;
constexpr auto Inv = ItemListBox::Inventory;

// An item as the shared state holds it. -1 in both fields means none is pending, and both fields
// are compared, so the same number under another kind is another item.
struct Item {
    int Kind;
    int Number;
};
constexpr Item nothing{-1, -1};
constexpr Item coin{1, 5}; // an item pending from an earlier click, in neither list

// Each case picks a verb, sets the item pending before the click, left-clicks one entry and checks
// the engine calls, the pending item afterwards, the lists' cursor, the hint and that the verb
// stays current. One-item verbs run at once and clear any pending item. Take/Drop runs verb 2 from
// the environment but verb 3 from the inventory. A two-item verb keeps its first item pending
// under the use-with cursor, runs with both items on another entry's click, and runs on the first
// alone when that same item is clicked again.
TEST_F(ClickCommandsTest, ALeftClickOnAnEntryFollowsTheCurrentVerb) {
    struct Case {
        const char* what;
        int verb;
        ItemListBox list;
        const char* entry;
        Item pending; // before the click
        Calls calls;
        Item pendingAfter;
        bool useWith; // the lists' cursor afterwards: use-with, else the hand
        const char* hint;
    };
    // The recorded calls give an echoed object as number then kind. A run lists the verb, the
    // first item's number and kind, then the second item's kind and number. In "RunClickedCommand
    // 51 5 1 3 2", the pending coin is number 5, kind 1, and the gardener, echoed as "2 3",
    // follows as 3 2.
    const Case cases[] = {
        {"Examine runs at once",
         1,
         Env,
         "apple",
         nothing,
         {"EchoVerbAndObject 1 4 1", "RunClickedCommand 1 4 1 -1 -1"},
         nothing,
         false,
         "Examine"},
        {"Examine ends a pending item",
         1,
         Inv,
         "brass lamp",
         coin,
         {"EchoVerbAndObject 1 1 1", "RunClickedCommand 1 1 1 -1 -1"},
         nothing,
         false,
         "Examine"},
        {"Take/Drop takes from the environment",
         2,
         Env,
         "apple",
         nothing,
         {"EchoVerbAndObject 2 4 1", "RunClickedCommand 2 4 1 -1 -1"},
         nothing,
         false,
         "Take"},
        {"Take/Drop drops from the inventory",
         2,
         Inv,
         "brass lamp",
         coin,
         {"EchoVerbAndObject 3 1 1", "RunClickedCommand 3 1 1 -1 -1"},
         nothing,
         false,
         "Drop"},
        {"dropping the player has no echo",
         2,
         Inv,
         "yourself",
         nothing,
         {"ClearEcho", "RestoreDefaultCursor", "RunClickedCommand 3 1 3 -1 -1"},
         nothing,
         false,
         "Drop"},
        {"dropping a room has no echo",
         2,
         Inv,
         "Garden",
         nothing,
         {"ClearEcho", "RestoreDefaultCursor", "RunClickedCommand 3 3 4 -1 -1"},
         nothing,
         false,
         "Drop"},
        {"Talk runs at once",
         4,
         Env,
         "gardener",
         nothing,
         {"EchoVerbAndObject 4 2 3", "RunClickedCommand 4 2 3 -1 -1"},
         nothing,
         false,
         "Talk"},
        {"Give: the first item waits",
         51,
         Env,
         "apple",
         nothing,
         {"EchoVerbAndObject 51 4 1"},
         {1, 4},
         true,
         "Give to..."},
        {"Give: the first item from the inventory",
         51,
         Inv,
         "rope",
         nothing,
         {"EchoVerbAndObject 51 6 1"},
         {1, 6},
         true,
         "Give to..."},
        {"Give: the second item runs",
         51,
         Env,
         "gardener",
         coin,
         {"EchoSecondObject 51 2 3", "RunClickedCommand 51 5 1 3 2"},
         nothing,
         false,
         "Give"},
        {"Give: the same number of another kind is another item",
         51,
         Env,
         "gardener",
         {1, 2},
         {"EchoSecondObject 51 2 3", "RunClickedCommand 51 2 1 3 2"},
         nothing,
         false,
         "Give"},
        {"Give: the first item again runs on it alone",
         51,
         Env,
         "apple",
         {1, 4},
         {"RunClickedCommand 51 4 1 -1 -1"},
         nothing,
         false,
         "Give"},
        {"Hit: the first item waits",
         58,
         Inv,
         "rope",
         nothing,
         {"EchoVerbAndObject 58 6 1"},
         {1, 6},
         true,
         "Hit with..."},
        {"Hit: the second item runs",
         58,
         Env,
         "stone well",
         coin,
         {"EchoSecondObject 58 1 2", "RunClickedCommand 58 5 1 2 1"},
         nothing,
         false,
         "Hit"},
        {"Hit: the first item again",
         58,
         Inv,
         "rope",
         {1, 6},
         {"RunClickedCommand 58 6 1 -1 -1"},
         nothing,
         false,
         "Hit"},
        {"a verb without a first echo starts its echo empty",
         99,
         Env,
         "apple",
         nothing,
         {"ClearEcho", "RestoreDefaultCursor"},
         {1, 4},
         true,
         "Wave at..."},
        {"that verb's second item",
         99,
         Inv,
         "brass lamp",
         coin,
         {"EchoSecondObject 99 1 1", "RunClickedCommand 99 5 1 1 1"},
         nothing,
         false,
         "Wave"},
        {"that verb's first item again",
         99,
         Env,
         "apple",
         {1, 4},
         {"RunClickedCommand 99 4 1 -1 -1"},
         nothing,
         false,
         "Wave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pending item is set only after the verb is chosen, so the click sees exactly the
        // case's pending item.
        tools().chooseVerb(c.verb);
        state.FirstItemKind = c.pending.Kind;
        state.FirstItemNumber = c.pending.Number;
        // Draining the calls here leaves only those made by the click for the comparison below.
        engine.takeCalls();
        clickEntry(c.list, c.entry, Qt::LeftButton);
        EXPECT_EQ(engine.takeCalls(), c.calls);
        EXPECT_EQ(state.FirstItemKind, c.pendingAfter.Kind);
        EXPECT_EQ(state.FirstItemNumber, c.pendingAfter.Number);
        // The cursor is checked both as the tools hold it and as the lists show it.
        EXPECT_EQ(tools().cursor(), c.useWith ? ListCursor::UseWith : ListCursor::Hand);
        EXPECT_TRUE(listsShow(c.useWith ? cursors.UseWith : cursors.Hand));
        EXPECT_EQ(window.hintLabel()->text().toStdString(), c.hint);
        EXPECT_EQ(tools().currentVerb(), c.verb);
    }
}

// Clicking below the entries selects nothing, with either button: no engine call is made and the
// verb popup stays closed, whereas a right click on an entry opens it.
TEST_F(ClickCommandsTest, AClickWhereNoEntryIsDoesNothing) {
    ListBoxOver* box = window.environmentList();
    // The point lies 20 pixels below the stone well entry's rectangle, where the test expects no
    // entry.
    const QPoint below = box->visualItemRect(entry(Env, "stone well")).bottomLeft() + QPoint(5, 20);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(box->viewport(), button, {}, below);
        EXPECT_EQ(box->selectedEntry(), nullptr);
    }
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_FALSE(window.verbPopup()->isVisible());
}

// A verb button makes its verb current, takes the game's verb and conjunction words, sets the
// hint, ends any pending item, checks only its own action and leaves the hand cursor. It makes no
// engine call.
TEST_F(ClickCommandsTest, AVerbButtonChoosesTheVerbOfTheListClicks) {
    state.FirstItemKind = 1;
    state.FirstItemNumber = 5;
    // Tool actions are looked up by verb number; 51 is Give.
    window.toolAction(51)->trigger();
    EXPECT_EQ(tools().currentVerb(), 51);
    EXPECT_EQ(tools().verbText(), "Give");
    EXPECT_EQ(tools().conjunctText(), "to");
    EXPECT_EQ(window.hintLabel()->text(), "Give");
    EXPECT_EQ(state.FirstItemKind, -1); // a verb button ends a pending item
    EXPECT_TRUE(window.toolAction(51)->isChecked());
    EXPECT_FALSE(window.toolAction(1)->isChecked());
    EXPECT_TRUE(listsShow(cursors.Hand));

    // A verb the game has no words for: the hint is emptied, the words stay.
    window.toolAction(63)->trigger();
    EXPECT_EQ(tools().currentVerb(), 63);
    EXPECT_EQ(window.hintLabel()->text(), "");
    EXPECT_EQ(tools().verbText(), "Give");
    EXPECT_TRUE(engine.calls.empty());
}

// Command buttons echo their verb and run it with -1 in all four item fields, end any pending item
// and leave the list verb at 1. Compass buttons are numbered 1 to 10 but run their own verb
// numbers: north runs 20, south-west 30 and down 38.
TEST_F(ClickCommandsTest, CommandButtonsRunTheirVerbWithoutAnItem) {
    struct Case {
        const char* what;
        std::function<void()> click;
        Calls calls;
    };
    const Case cases[] = {
        {"Look",
         [&] { window.toolAction(8)->trigger(); },
         {"EchoVerb 8", "RunClickedCommand 8 -1 -1 -1 -1"}},
        {"Inventory",
         [&] { window.toolAction(9)->trigger(); },
         {"EchoVerb 9", "RunClickedCommand 9 -1 -1 -1 -1"}},
        {"Wait",
         [&] { window.toolAction(42)->trigger(); },
         {"EchoVerb 42", "RunClickedCommand 42 -1 -1 -1 -1"}},
        {"north",
         [&] { window.compassButton(1)->click(); },
         {"EchoVerb 20", "RunClickedCommand 20 -1 -1 -1 -1"}},
        {"south-west",
         [&] { window.compassButton(6)->click(); },
         {"EchoVerb 30", "RunClickedCommand 30 -1 -1 -1 -1"}},
        {"down",
         [&] { window.compassButton(10)->click(); },
         {"EchoVerb 38", "RunClickedCommand 38 -1 -1 -1 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A pending kind is set before each click to prove that the button clears it.
        state.FirstItemKind = 1;
        c.click();
        EXPECT_EQ(engine.takeCalls(), c.calls);
        EXPECT_EQ(state.FirstItemKind, -1);
        EXPECT_EQ(tools().currentVerb(), 1);
    }
}

// With verb 2, entering a list shows the hint with the word for that list: Drop over the
// inventory, Take over the environment. With verb 51 the hint reads Give over either list.
TEST_F(ClickCommandsTest, TheHintFollowsTheMouseOverTheLists) {
    window.toolAction(2)->trigger();
    ListBoxOver* inventory = window.inventoryList();
    QLabel* hint = window.hintLabel();
    // Every position of the enter event is (5,5); only the event's arrival matters to the hint.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(inventory, &enter);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Drop");

    // Moving selects the entry under the mouse; the hint lies beside it.
    const QPoint overRope = inventory->visualItemRect(entry(Inv, "rope")).center();
    QTest::mouseMove(inventory->viewport(), overRope);
    EXPECT_EQ(inventory->selectedEntry(), entry(Inv, "rope"));
    // The hint sits at the mouse position mapped into the main game page plus (40,10). It is a
    // child of that page, so its position is in the page's coordinates.
    EXPECT_EQ(hint->pos(),
              inventory->viewport()->mapTo(window.mainGamePage(), overRope) + QPoint(40, 10));
    EXPECT_EQ(hint->parentWidget(), window.mainGamePage());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(inventory, &leave);
    EXPECT_FALSE(hint->isVisible());

    QApplication::sendEvent(window.environmentList(), &enter);
    EXPECT_EQ(hint->text(), "Take");
    // Other verbs leave the hint as it reads.
    window.toolAction(51)->trigger();
    QApplication::sendEvent(window.environmentList(), &enter);
    EXPECT_EQ(hint->text(), "Give");
    QApplication::sendEvent(window.environmentList(), &leave);
}

// A click that reaches a list before, or without, the mouse's entering it runs its command but
// shows no floating hint: the hint is for the mouse over the list.
TEST_F(ClickCommandsTest, AListClickWithoutAnEnterShowsNoHint) {
    window.toolAction(51)->trigger(); // Give: the first click leaves the hint "Give to..."
    ListBoxOver* environment = window.environmentList();
    // The mouse is elsewhere: any list it was over, it has left.
    QEvent leave(QEvent::Leave);
    // Leave events to both lists undo any enter sent earlier, so the press below arrives with the
    // mouse counted as outside.
    for (ListBoxOver* list : {environment, window.inventoryList()})
        QApplication::sendEvent(list, &leave);
    const QPoint centre = environment->visualItemRect(entry(Env, "apple")).center();
    // A bare press event goes to the viewport with no enter before it.
    QMouseEvent press(QEvent::MouseButtonPress, centre,
                      environment->viewport()->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(environment->viewport(), &press);
    // The first Give click makes the apple pending and sets the hint text to "Give to...", but the
    // hint stays hidden.
    EXPECT_NE(state.FirstItemKind, -1) << "the click was taken";
    EXPECT_EQ(window.hintLabel()->text(), "Give to...");
    EXPECT_FALSE(window.hintLabel()->isVisible());
}

// The hint goes as the command that used it starts: it is not shown while a clicked command
// runs, nor over or behind the windows the command opens (a cut scene, the game over).
TEST_F(ClickCommandsTest, TheHintGoesAsItsCommandStartsOrTheVerbIsCleared) {
    QLabel* hint = window.hintLabel();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    struct Case {
        const char* what;
        int verb;
        const char* firstClick; // in the environment, before the hint is looked at; none: none
        const char* hintBefore;
        std::function<void()> finish;
        bool clicked; // the finish runs a clicked command
    };
    const Case cases[] = {
        {"a click command", 2, nullptr, "Take", [&] { clickEntry(Env, "apple", Qt::LeftButton); },
         true},
        {"a one-item verb", 1, nullptr, "Examine",
         [&] { clickEntry(Env, "apple", Qt::LeftButton); }, true},
        {"a typed command", 2, nullptr, "Take", [&] { TypeCommand(window.commandBox(), "look"); },
         false},
        {"a two-item command's second click", 51, "apple", "Give to...",
         [&] { clickEntry(Env, "gardener", Qt::LeftButton); }, true},
        {"a two-item verb's item clicked again", 50, "apple", "Throw at...",
         [&] { clickEntry(Env, "apple", Qt::LeftButton); }, true},
        {"an entry of the object popup", 1, nullptr, "Examine",
         [&] {
             clickEntry(Env, "gardener", Qt::RightButton);
             // The popup's actions are indexed by PopupEntryKind; triggering TalkTo runs a command
             // from the popup, and the popup is then closed.
             window.verbPopup()->actions()[static_cast<int>(PopupEntryKind::TalkTo)]->trigger();
             window.verbPopup()->close();
         },
         true},
        {"another verb chosen", 51, "apple", "Give to...", [&] { window.toolAction(1)->trigger(); },
         false},
    };
    // For each case: choose the verb, enter the environment list, make the optional first click,
    // and check that the hint shows the expected text. The finish step then runs while
    // engine.onClickedCommand records whether the hint was visible when a clicked command reached
    // the engine; finishes that run no clicked command leave it unset. Afterwards the hint must be
    // hidden, and a fresh enter shows it again only if its text is not empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.toolAction(c.verb)->trigger();
        // The mouse comes over the list and never leaves it, as when a window opened over it
        // took the leaving away.
        QApplication::sendEvent(window.environmentList(), &enter);
        if (c.firstClick)
            clickEntry(Env, c.firstClick, Qt::LeftButton);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(hint->text().toStdString(), c.hintBefore);
        std::optional<bool> shownWhileRunning;
        engine.onClickedCommand = [&] { shownWhileRunning = hint->isVisible(); };
        c.finish();
        engine.onClickedCommand = nullptr;
        EXPECT_EQ(shownWhileRunning, c.clicked ? std::optional(false) : std::nullopt);
        EXPECT_FALSE(hint->isVisible());
        // Back over the list, it shows again.
        QApplication::sendEvent(window.environmentList(), &enter);
        EXPECT_EQ(hint->isVisible(), !hint->text().isEmpty());
    }
}

// A modal window that opens while the hint shows (a two-item command waits for its second
// item) hides it; the mouse's coming over a list again after the window has gone shows it again.
TEST_F(ClickCommandsTest, TheHintNeverShowsBehindAModalWindow) {
    // The first click of Give leaves the hint visible. A modal dialog on the window hides it when
    // shown, and it stays hidden after the dialog is destroyed at the block's end, until a new
    // enter event arrives.
    QLabel* hint = window.hintLabel();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    window.toolAction(51)->trigger();
    QApplication::sendEvent(window.environmentList(), &enter);
    clickEntry(Env, "apple", Qt::LeftButton);
    ASSERT_TRUE(hint->isVisible());
    {
        QDialog modal(&window);
        modal.setModal(true);
        modal.show();
        EXPECT_FALSE(hint->isVisible());
    }
    EXPECT_FALSE(hint->isVisible());
    QApplication::sendEvent(window.environmentList(), &enter);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Give to...");
}

// With only north enabled, each skin's compass panel is grabbed and each button's contrast is
// taken as the panel's grey at (1,1) minus the button's darkest grey. The check contrast(2) * 10 <
// contrast(1) * 4 keeps the disabled north-east button under 40% of north's contrast: with north
// at 100, north-east must be below 40.
TEST_F(ClickCommandsTest, ACompassButtonWithoutAWayIsDrawnFaintInEverySkin) {
    std::array<bool, 10> enabled{};
    enabled[0] = true; // north only
    // Flag 0 of the ten belongs to compass button 1, north.
    EnableCompassPad(window.compassButtons(), enabled);
    for (Skin skin : {Skin::BlueIce, Skin::Leaf, Skin::Wood, Skin::Clear}) {
        SCOPED_TRACE(SkinCaptions[static_cast<std::size_t>(skin)]);
        window.chooseSkin(skin);
        const QImage panel = window.compassPanel()->grab().toImage();
        const int background = qGray(panel.pixel(1, 1));
        // How far the darkest ink of a button stands out from the panel.
        const auto contrast = [&](int direction) {
            const QRect button = window.compassButton(direction)->geometry();
            int darkest = 255;
            for (int y = button.top(); y <= button.bottom(); ++y)
                for (int x = button.left(); x <= button.right(); ++x)
                    darkest = std::min(darkest, qGray(panel.pixel(x, y)));
            return background - darkest;
        };
        EXPECT_LT(contrast(2) * 10, contrast(1) * 4)
            << "north-east " << contrast(2) << ", north " << contrast(1);
    }
    // Afterwards the window is left in the BlueIce skin.
    window.chooseSkin(Skin::BlueIce);
}

} // namespace
} // namespace vesk::test
