// The item list and report windows of the testing views, on the item list's fixture game.
#include "qt/ItemListWindow.h"

#include "FixtureGame.h"
#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "qt/ReportDialog.h"
#include "qt/TestingViews.h"
#include "widgets/HtmlPane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace vesk::test {
namespace {

// The player on the fixture game in testing mode, the player in the garden, the name lists
// filled and the tree built as game set-up leaves them.
class ItemListWindowTest : public PlayerTest {
protected:
    // The order matters: the program starts on the fixture's folder and opens its data sets,
    // testing mode and the room are set, the name lists are filled, and only then is the tree
    // built from them.
    PlayerProgram& runInTestingMode() {
        makeProgram(game.folder());
        // EXPECT rather than ASSERT, so a failed start is reported but the set-up still goes on.
        EXPECT_TRUE(startProgram());
        program->data().OpenDataSets();
        program->state().TestingMode = true;
        program->state().CurrentRoom = 3;
        for (TNameListNumber list :
             {ObjectNamesList, SceneryNamesList, PeopleNamesList, RoomNamesList, LevelNamesList,
              ConversationNamesList, ClassNamesList})
            program->windows().FillNameList(list);
        program->windows().BuildItemTree();
        return *program;
    }
    // Valid only after runInTestingMode has made the program; before that there is no program to
    // ask.
    ItemListWindow& itemList() { return *program->testingViews()->itemList(); }
    QTreeWidget& tree() { return *itemList().tree(); }

    // The tree item with this caption; fails the test when there is none.
    QTreeWidgetItem* item(const QString& caption) {
        // MatchRecursive searches every level of the tree, not just the headings, and MatchExactly
        // compares the whole caption in column 0.
        const QList<QTreeWidgetItem*> found =
            tree().findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        // A missing or repeated caption fails here. value(0) then gives the first match, or a null
        // pointer when there is none, so a caller that dereferences it stops at once.
        EXPECT_EQ(found.size(), 1) << caption.toStdString();
        return found.value(0);
    }
    QToolButton* button(const char* name) {
        // The object name is the given name with "Button" appended, so "spdGVs" looks up
        // "spdGVsButton". A name that is not found gives null, which callers dereference.
        return itemList().toolPanel()->findChild<QToolButton*>(QString(name) + "Button");
    }
    // Whether Move To, Take/Drop and View Details are enabled, as buttons and menu items.
    std::vector<bool> itemCommands() {
        // The fixed order Move, Take, View is the order of every expected vector in the tests
        // below.
        std::vector<bool> enabled;
        for (const char* name : {"spdMagicMove", "spdMagicTake", "spdMagicView"})
            enabled.push_back(button(name)->isEnabled());
        return enabled;
    }
    // Right-clicks the tree at a point of its viewport; `whilePopup` looks at the popup, which
    // is then closed.
    void rightClick(QPoint at, const std::function<void(QMenu*)>& whilePopup) {
        // popped is checked right after sendEvent. That holds only if the popup runs its own event
        // loop while the event is handled, because the zero-delay timer fires inside that loop.
        bool popped = false;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            popped = true;
            whilePopup(popup);
            popup->close();
        });
        // The local position is in viewport coordinates, and the global one is mapped from it, as
        // a real mouse right-click would give.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree().viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree().viewport(), &click);
        EXPECT_TRUE(popped);
    }
    // visualItemRect is in viewport coordinates, which rightClick expects. A node under a
    // collapsed parent has an empty rectangle, so callers expand its parent first.
    QPoint centreOf(QTreeWidgetItem* node) { return tree().visualItemRect(node).center(); }

    // Built before each test body runs, so game.folder() is ready when runInTestingMode makes the
    // program.
    fixture::FixtureGame game{{"cottage.sql", "itemlist.sql"}};
};

// Separators become "-" so an expected list shows where the popup divides the view commands from
// the action commands. The texts keep their & mnemonics.
QStringList captions(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions)
        texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

TEST_F(ItemListWindowTest, ToolsItemListShowsTheTreeInAToolWindowOnTop) {
    PlayerProgram& player = runInTestingMode();
    EXPECT_FALSE(itemList().isVisible());
    EXPECT_EQ(player.mainWindow()->itemListAction()->text(), "&Item List...");
    player.mainWindow()->itemListAction()->trigger();
    ASSERT_TRUE(itemList().isVisible());
    EXPECT_EQ(itemList().windowTitle(), "Item List");
    EXPECT_TRUE(itemList().isWindow());
    EXPECT_TRUE(itemList().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(itemList().windowType(), Qt::Tool);

    // Top-level captions in tree order: the three headings and the rooms that sit directly at top
    // level.
    QStringList top;
    for (int index = 0; index < tree().topLevelItemCount(); ++index)
        top << tree().topLevelItem(index)->text(0);
    EXPECT_EQ(top,
              (QStringList{"Rooms", "Boathouse", "Far field", "Objects", "Scenery", "People"}));
    // Hall is nested under its group node rather than placed directly under Rooms.
    EXPECT_EQ(item("Hall")->parent(), item("Ground floor"));
    EXPECT_FALSE(item("Rooms")->icon(0).isNull());
    EXPECT_FALSE(item("Ground floor")->icon(0).isNull());
    EXPECT_TRUE(item("Hall")->icon(0).isNull());
    EXPECT_EQ(ItemListWindow::nodeData(item("Hall")), (TTreeData2{1, 4, 4}));
    // A name written as markup shows as written.
    EXPECT_NE(item("<b>bold</b> & <img src=\"x.png\">"), nullptr);
    // No edit triggers, so captions cannot be renamed by clicking or typing.
    EXPECT_EQ(tree().editTriggers(), QAbstractItemView::NoEditTriggers);

    EXPECT_EQ(captions(itemList().viewMenu()->actions()),
              (QStringList{"&Report on GVs", "&View Details"}));
    EXPECT_EQ(captions(itemList().actionMenu()->actions()),
              (QStringList{"&Move To", "&Take/Drop"}));
    // The popup is the View menu's actions, then a separator, then the Action menu's.
    EXPECT_EQ(captions(itemList().popup()->actions()),
              (QStringList{"&Report on GVs", "&View Details", "-", "&Move To", "&Take/Drop"}));
    QStringList buttons;
    for (const char* name : {"spdMagicMove", "spdMagicTake", "spdMagicView", "spdGVs"})
        buttons << button(name)->text();
    EXPECT_EQ(buttons, (QStringList{"Move To", "Take/Drop", "View Details", "GV"}));
    // Of the four buttons, only the GV one is checked for bold, and Move To for not bold.
    EXPECT_TRUE(button("spdGVs")->font().bold());
    EXPECT_FALSE(button("spdMagicMove")->font().bold());
    EXPECT_EQ(button("spdGVs")->toolTip(), "Report on Global Variables");

    player.windows().HideItemList();
    EXPECT_FALSE(itemList().isVisible());
}

TEST_F(ItemListWindowTest, CommandsFollowTheSelection) {
    runInTestingMode();
    itemList().showWindow();
    // With no current item the three item commands are off, while the GV report needs no
    // selection.
    EXPECT_EQ(itemCommands(), (std::vector<bool>{false, false, false})) << "nothing selected";
    EXPECT_TRUE(button("spdGVs")->isEnabled());
    // Headings and the Ground floor group disable everything. Hall, stone well and player allow
    // Move To and View Details only. Coin and ghost also allow Take/Drop.
    const struct {
        const char* caption;
        std::vector<bool> enabled;
    } cases[] = {
        {"Rooms", {false, false, false}}, {"Ground floor", {false, false, false}},
        {"Hall", {true, false, true}},    {"Objects", {false, false, false}},
        {"coin", {true, true, true}},     {"stone well", {true, false, true}},
        {"ghost", {true, true, true}},    {"player", {true, false, true}},
    };
    for (const auto& c : cases) {
        tree().setCurrentItem(item(c.caption));
        EXPECT_EQ(itemCommands(), c.enabled) << c.caption;
        // The Move To menu action must agree with its button, so both follow the same selection
        // rule.
        EXPECT_EQ(itemList().moveToAction()->isEnabled(), c.enabled[0]) << c.caption;
        EXPECT_TRUE(button("spdGVs")->isEnabled()) << c.caption;
    }
}

TEST_F(ItemListWindowTest, RightClickSelectsTheNodeUnderTheMouse) {
    runInTestingMode();
    itemList().showWindow();
    // Expanded so that coin is laid out and has a rectangle to click.
    item("Objects")->setExpanded(true);
    // The Objects heading starts current, so the check below shows that the right click moved the
    // selection to coin.
    tree().setCurrentItem(item("Objects"));
    std::vector<bool> inPopup;
    rightClick(centreOf(item("coin")), [&](QMenu* popup) {
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                inPopup.push_back(action->isEnabled());
    });
    EXPECT_EQ(itemList().selectedNode(), (TTreeData2{0, 5, 1}));
    EXPECT_EQ(inPopup, (std::vector<bool>{true, true, true, true}));

    // Below the last node: nothing is there, so only the report on the globals is offered.
    inPopup.clear();
    // Near the bottom of the viewport, below the last visible node, where no item lies.
    rightClick(QPoint(5, tree().viewport()->height() - 2), [&](QMenu* popup) {
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                inPopup.push_back(action->isEnabled());
    });
    EXPECT_EQ(inPopup, (std::vector<bool>{true, false, false, false}));
    // Clicking empty space leaves the current node alone, and after the popup closes the buttons
    // are judged on coin again.
    EXPECT_EQ(itemList().selectedNode(), (TTreeData2{0, 5, 1})) << "the selection stays";
    EXPECT_EQ(itemCommands(), (std::vector<bool>{true, true, true})) << "and rules again";
}

TEST_F(ItemListWindowTest, ViewDetailsShowsTheReportModallyWithBoldLabels) {
    runInTestingMode();
    itemList().showWindow();
    tree().setCurrentItem(item("Boathouse"));
    QString title, text;
    // Each flag starts at the opposite of its expected value, so a report that never appears fails
    // every check.
    bool labelBold = false, valueBold = true, modal = false;
    Qt::FocusPolicy focus = Qt::StrongFocus;
    // 99 is far above the tolerance of 1, so an unmeasured value fails.
    int offCentreNarrow = 99, offCentreWide = 99;
    // The callback runs when the next modal window opens, while that window is still shown.
    modals.answerNext([&](QWidget* window) {
        auto* report = qobject_cast<ReportDialog*>(window);
        ASSERT_NE(report, nullptr);
        modal = report->isModal();
        EXPECT_EQ(report->parentWidget(), &itemList());
        title = report->windowTitle();
        text = report->pane()->toPlainText();
        focus = report->pane()->focusPolicy();
        // The first line: "Appearance: " in bold, its value not.
        const QTextBlock first = report->pane()->document()->firstBlock();
        // Each fragment is a run of text with one format, so the label and its value come as
        // separate fragments.
        for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment) {
            const bool bold = fragment.fragment().charFormat().fontWeight() == QFont::Bold;
            if (fragment.fragment().text() == "Appearance: ")
                labelBold = bold;
            else
                valueBold = bold;
        }
        // Measures how far the button sits from the x that would centre it in the bottom bar. For
        // example, a bar 400 wide and a button 80 wide give a left of 160; a button at 161 is off
        // by 1, which is still within tolerance.
        auto offCentre = [report] {
            // Activating the layout first makes the geometry reflect the current size, which
            // matters straight after the resize below.
            report->layout()->activate();
            QPushButton* button = report->continueButton();
            const int left = (report->bottomBar()->width() - button->width()) / 2;
            return std::abs(button->x() - left);
        };
        offCentreNarrow = offCentre();
        // Widening the dialog checks that the Continue button stays centred and is not pinned to
        // one side.
        report->resize(report->width() + 301, report->height());
        offCentreWide = offCentre();
        ModalAnswerer::clickButton(window, "Continue");
    });
    itemList().viewDetailsAction()->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, "Details of Room: Boathouse");
    // Contents entries are indented by three spaces, and the name written as markup appears as
    // literal text.
    EXPECT_EQ(text, "Appearance: Description not found\n"
                    "\n"
                    "State: Description not found\n"
                    "\n"
                    "Properties Set: \n"
                    "\n"
                    "Active Task: 0\n"
                    "\n"
                    "Contents: \n"
                    "   <b>bold</b> & <img src=\"x.png\">\n"
                    "   hermit");
    EXPECT_TRUE(labelBold);
    EXPECT_FALSE(valueBold);
    EXPECT_EQ(focus, Qt::NoFocus);
    EXPECT_LE(offCentreNarrow, 1);
    EXPECT_LE(offCentreWide, 1);
    EXPECT_EQ(modals.seen().back().Buttons, QStringList{"Continue"});
}

TEST_F(ItemListWindowTest, GVShowsTheGlobalVariablesWithNothingSelected) {
    runInTestingMode();
    itemList().showWindow();
    QString title;
    int lines = 0;
    modals.answerNext([&](QWidget* window) {
        auto* report = qobject_cast<ReportDialog*>(window);
        title = report->windowTitle();
        // blockCount counts paragraphs, including the blank ones between entries.
        lines = report->pane()->document()->blockCount();
        ModalAnswerer::clickButton(window, "Continue");
    });
    // Clicked with no node selected, which the GV report does not need.
    button("spdGVs")->click();
    EXPECT_EQ(title, "Details of GVs");
    EXPECT_EQ(lines, 35);
}

TEST_F(ItemListWindowTest, MoveToMovesThePlayerAndShowsTheNarrative) {
    PlayerProgram& player = runInTestingMode();
    itemList().showWindow();
    tree().setCurrentItem(item("Hall"));
    button("spdMagicMove")->click();
    // Moving to Hall puts the player in room 4.
    EXPECT_EQ(player.state().CurrentRoom, 4);
    EXPECT_TRUE(
        player.mainWindow()->narrative()->toPlainText().contains("<< Testing Mode Move >>"));
}

TEST_F(ItemListWindowTest, AGameSetUpWithoutTestingModeTakesTheItemListAway) {
    PlayerProgram& player = runInTestingMode();
    // The Tools menu is made visible so that triggering the Item List action opens the window.
    player.windows().SetToolsMenuVisible(true);
    player.mainWindow()->itemListAction()->trigger();
    ASSERT_TRUE(itemList().isVisible());
    tree().setCurrentItem(item("Hall"));

    // The game set up again, as a game handed over or loaded is: its testing mode is off.
    player.database().CloseGameDatabase();
    // Closing the database first makes SetUpGame set the game up again from the start, as a loaded
    // game would be, which leaves testing mode off.
    player.windows().SetUpGame(StatusBar::Main, 10);
    ASSERT_TRUE(player.state().DatabaseOK);
    ASSERT_FALSE(player.state().TestingMode);
    EXPECT_FALSE(player.mainWindow()->toolsMenu()->menuAction()->isVisible());
    EXPECT_FALSE(itemList().isVisible());
    // The tree has its four headings and nothing under them.
    ASSERT_EQ(tree().topLevelItemCount(), 4);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(tree().topLevelItem(index)->childCount(), 0) << index;
    EXPECT_TRUE(player.state().RoomNames.empty());
    EXPECT_TRUE(player.state().ObjectNames.empty());
    const int room = player.state().CurrentRoom;
    // With nothing under the headings there is no node to move to, so Move To leaves the room
    // unchanged.
    itemList().moveToAction()->trigger();
    EXPECT_EQ(player.state().CurrentRoom, room);
}

TEST_F(ItemListWindowTest, ADatabaseErrorEndsOnlyTheCommandWithAnErrorMessage) {
    PlayerProgram& player = runInTestingMode();
    itemList().showWindow();
    const struct {
        const char* what;
        const char* table; // dropped before the command
        const char* button;
    } cases[] = {
        {"the report on the global variables", "gv", "spdGVs"},
        {"Move To, whose end of turn reads the active tasks", "v", "spdMagicMove"},
    };
    tree().setCurrentItem(item("Hall"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case drops one table and keeps it dropped, so by the second case both tables are
        // gone.
        player.data().SkeletonDB.run(std::string("DROP TABLE ") + c.table);
        // Queues an OK click for the next modal; allAnswered then confirms that a dialog appeared
        // and used it.
        modals.clickNext("OK");
        button(c.button)->click();
        EXPECT_TRUE(modals.allAnswered());
        ASSERT_FALSE(modals.seen().empty());
        EXPECT_EQ(modals.seen().back().Title, "Error");
    }
    // The GV report moves nothing, and Move To failed only at its end of turn, after the player
    // had already reached Hall.
    EXPECT_EQ(player.state().CurrentRoom, 4) << "the move before the error stays done";
    // The error ends only the command; the item list window stays open.
    EXPECT_TRUE(itemList().isVisible());
}

} // namespace
} // namespace vesk::test
