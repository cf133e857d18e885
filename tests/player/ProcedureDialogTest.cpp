// The procedure viewer and step debugger's window in the player: opened by the runner's
// hand-over while Tools > View Procedures is checked, its bars, buttons, menus and popup,
// Continuous Play's ticks, and Abort, Esc and the close button.
#include "qt/ProcedureDialog.h"

#include "FixtureGame.h"
#include "PlayerTest.h"
#include "ProcedureListing.h"
#include "mainwindow/MainWindow.h"
#include "procedures/Runner.h"
#include "qt/TestingViews.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace vesk::test {
namespace {

// The player on the interpreter's test game in testing mode with View Procedures checked;
// Continuous Play ticks every 10 ms.
class ProcedureDialogTest : public PlayerTest {
protected:
    // The data sets must be open before procedures are added or run. Testing mode plus the checked
    // View Procedures makes the runner hand each procedure to the dialog. The short tick lets the
    // Continuous Play tests wait only a few tens of milliseconds per tick.
    void SetUp() override {
        makeProgram(game.folder());
        ASSERT_TRUE(startProgram());
        program->data().OpenDataSets();
        program->state().TestingMode = true;
        program->mainWindow()->viewProceduresAction()->setChecked(true);
        dialog().setTickInterval(TickInterval);
    }

    // debug() checks that the modal window shown is this object, so every run in a test reuses the
    // same dialog.
    ProcedureDialog& dialog() { return *program->testingViews()->procedures(); }
    QTreeWidget& tree() { return *dialog().tree(); }

    void add(int procedure, std::string_view listing, std::optional<int> header = 1) {
        fixture::AddProcedure(program->data().SkeletonDB, procedure, listing, header);
    }

    // Runs a procedure as a command does, with `whileShown` run on the debugger's window once
    // it shows; returns the trace letters of the steps that ran.
    std::string debug(int procedure, const std::function<void()>& whileShown) {
        // answerNext queues a callback for the next modal window. The callback runs while that
        // window's modal loop is active, so each `whileShown` here ends by aborting, running to
        // the end or closing the window.
        bool shown = false;
        modals.answerNext([&](QWidget* window) {
            EXPECT_EQ(window, &dialog());
            shown = true;
            whileShown();
        });
        // Cleared first so the returned letters come from this run only.
        program->state().DeferredMessage.clear();
        RunProcedure(program->engine(), true, procedure);
        EXPECT_TRUE(shown);
        // By the time RunProcedure returns, the window has been hidden again.
        EXPECT_FALSE(dialog().isVisible());
        return program->state().DeferredMessage;
    }

    QToolButton* button(const char* name) {
        // Buttons are found by object name, so "spdSkip" looks up "spdSkipButton". It returns null
        // when none matches.
        return dialog().toolPanel()->findChild<QToolButton*>(QString(name) + "Button");
    }
    // Whether Skip Step, Evaluate Check and Set Decision are enabled, as buttons.
    std::vector<bool> stepCommands() {
        // The order Skip, Evaluate, Decision is the order of the expected vectors in
        // CommandsFollowTheSelection.
        std::vector<bool> enabled;
        for (const char* name : {"spdSkip", "spdEval", "spdDecision"})
            enabled.push_back(button(name)->isEnabled());
        return enabled;
    }
    QTreeWidgetItem* node(int index) {
        // The iterator walks every item depth first, children right after their parent and
        // collapsed branches included. So node(1) is the parent of node(2), and indexes match the
        // listing's line order.
        QTreeWidgetItemIterator it(&tree());
        for (int at = 0; *it; ++it, ++at)
            if (at == index)
                return *it;
        // A non-fatal failure: the caller gets null and must check before it uses the result.
        ADD_FAILURE() << "no node " << index;
        return nullptr;
    }
    std::string trace() const { return program->state().DeferredMessage; }

    static constexpr int TickInterval = 10;
    fixture::FixtureGame game{{"cottage.sql", "procedures.sql"}};
};

// Separators appear as "-", so a menu's layout can be compared as one list.
QStringList captions(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions)
        texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// The [Condition] procedure whose node 8 calls 101.
const std::string conditionListing = fixture::ConditionBetweenSteps("action 11: 101");

TEST_F(ProcedureDialogTest, TheWindowShowsTheProcedureWithItsCommands) {
    add(100, conditionListing);
    // The heading holds markup and an ampersand, which the title bar must show literally because
    // it uses plain text.
    program->data().SkeletonDB.run(
        "UPDATE ph SET GText = '<b>Opening</b> & more' WHERE GNum = 100");
    QStringList buttons;
    const std::string trace = debug(100, [&] {
        EXPECT_TRUE(dialog().isModal());
        EXPECT_TRUE(dialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(dialog().windowTitle(), "Procedure 100");
        EXPECT_EQ(dialog().titleBar()->text(), "<b>Opening</b> & more");
        EXPECT_EQ(dialog().titleBar()->textFormat(), Qt::PlainText);
        EXPECT_EQ(dialog().stepBar()->textFormat(), Qt::PlainText);
        EXPECT_EQ(dialog().stepBar()->text(), "a");
        EXPECT_EQ(tree().editTriggers(), QAbstractItemView::NoEditTriggers);
        // The [Condition] listing has three top-level nodes, and node 2 (IF) sits under node 1.
        EXPECT_EQ(tree().topLevelItemCount(), 3);
        EXPECT_EQ(node(2)->text(0), "IF");
        EXPECT_EQ(node(2)->parent(), node(1));
        EXPECT_TRUE(node(1)->isExpanded());
        EXPECT_FALSE(node(0)->icon(0).isNull());
        EXPECT_TRUE(node(2)->icon(0).isNull());
        EXPECT_TRUE(node(0)->isSelected());
        for (const char* name :
             {"spdStep", "spdWalk", "spdRun", "spdAbort", "spdSkip", "spdEval", "spdDecision"})
            buttons << button(name)->text();
        EXPECT_EQ(captions(dialog().editMenu()->actions()),
                  (QStringList{"S&kip Step", "&Evaluate Check", "Set &Decision"}));
        EXPECT_EQ(captions(dialog().viewMenu()->actions()),
                  (QStringList{"E&xpand All", "&Collapse All"}));
        EXPECT_EQ(captions(dialog().runMenu()->actions()),
                  (QStringList{"&Step Through", "Continuous &Play", "&Fast Forward",
                               "&Abort Procedure"}));
        // The popup count includes its separators.
        EXPECT_EQ(captions(dialog().popup()->actions()).size(), 11);
        // One Step Through runs the first step, which leaves "a" in the trace, and moves the
        // selection to node 1.
        dialog().stepAction()->trigger();
        EXPECT_TRUE(node(1)->isSelected());
        dialog().abortAction()->trigger();
    });
    EXPECT_EQ(buttons,
              (QStringList{"Step Through", "Continuous Play", "Fast Forward", "Abort Procedure",
                           "Skip Step", "Evaluate Check", "Set Decision"}));
    EXPECT_EQ(trace, "a");
    // -1 shows that no procedure is still running after Abort.
    EXPECT_EQ(program->state().ProcDepth, -1);
}

// Fifty conditions, each in the THEN of the one before: the deepest steps lie far right of the
// window's edge. The tree widens to them and scrolls sideways, by itself to the step reached and
// to the step the keys select.
TEST_F(ProcedureDialogTest, DeepStepsWidenTheTreeWhichScrollsSideways) {
    std::string listing;
    // Each level adds four nodes (condition, IF, check, THEN). Fifty levels give nodes 0 to 199,
    // so the action becomes node 200, the last node in the tree.
    for (int depth = 0; depth < 50; ++depth) {
        const std::string indent(static_cast<std::size_t>(4 * depth), ' ');
        listing += indent + "[Condition]\n" + indent + "  IF\n" + indent +
                   "    check 5 and: 10 0 1 0 0\n" + indent + "  THEN\n";
    }
    // 200 spaces of indentation lie deeper than the last THEN at 4 * 49 + 2 = 198, so the action
    // sits in that THEN.
    listing += std::string(200, ' ') + "action 1: 901\n";
    add(100, listing);
    debug(100, [&] {
        QTreeWidgetItem* deepest = node(200);
        ASSERT_NE(deepest, nullptr);
        ASSERT_EQ(deepest->childCount(), 0);
        // Taken before any scrolling; the later checks compare every shown rectangle against this
        // width.
        const int viewWidth = tree().viewport()->width();
        // Each step's caption has its place in the column whole, past its indentation.
        EXPECT_GE(tree().visualItemRect(deepest).width(),
                  tree().fontMetrics().horizontalAdvance(deepest->text(0)));
        QScrollBar* sideways = tree().horizontalScrollBar();
        EXPECT_TRUE(sideways->isVisible());
        // At the far right of the scroll range the deepest caption must fit whole inside the
        // viewport.
        sideways->setValue(sideways->maximum());
        const QRect scrolled = tree().visualItemRect(deepest);
        EXPECT_GE(scrolled.left(), 0);
        EXPECT_LE(scrolled.right(), viewWidth) << "shown whole";
        sideways->setValue(0);

        // Stepping down to it brings it into view.
        for (int step = 0; step < 200 && !deepest->isSelected(); ++step)
            dialog().stepAction()->trigger();
        ASSERT_TRUE(deepest->isSelected());
        const QRect reached = tree().visualItemRect(deepest);
        EXPECT_TRUE(tree().viewport()->rect().contains(reached.topLeft())) << "in view";
        EXPECT_LE(reached.left() + tree().fontMetrics().horizontalAdvance(deepest->text(0)),
                  viewWidth);

        // The keys move the selection from a clicked step, which each brings into view.
        sideways->setValue(0);
        tree().scrollToTop();
        const QRect clicked = tree().visualItemRect(node(1));
        // Clicking 10 pixels into node 1's row gives the keys a starting selection near the top
        // left.
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                          QPoint(clicked.left() + 10, clicked.center().y()));
        ASSERT_TRUE(node(1)->isSelected());
        const struct {
            const char* what;
            Qt::Key key;
        } keys[] = {
            {"End", Qt::Key_End},       {"Up", Qt::Key_Up},     {"Page Up", Qt::Key_PageUp},
            {"Home", Qt::Key_Home},     {"Down", Qt::Key_Down}, {"Page Down", Qt::Key_PageDown},
            {"End again", Qt::Key_End},
        };
        // After each key the new current item must be selected and scrolled both ways, so that its
        // whole caption ends within the viewport width.
        for (const auto& k : keys) {
            SCOPED_TRACE(k.what);
            QTest::keyClick(&tree(), k.key);
            QTreeWidgetItem* selected = tree().currentItem();
            ASSERT_NE(selected, nullptr);
            EXPECT_TRUE(selected->isSelected());
            const QRect shown = tree().visualItemRect(selected);
            EXPECT_TRUE(tree().viewport()->rect().contains(shown.topLeft())) << "in view";
            EXPECT_LE(shown.left() + tree().fontMetrics().horizontalAdvance(selected->text(0)),
                      viewWidth);
        }
        // The second End lands on the last node in depth-first order, which is the deepest step.
        EXPECT_TRUE(deepest->isSelected());
        dialog().abortAction()->trigger();
    });
}

TEST_F(ProcedureDialogTest, ContinuousPlayTicksUntilACallAndStops) {
    add(100, conditionListing);
    add(101, "action 1: 903\naction 1: 903\n");
    bool stoppedInCallee = false;
    std::string traceAtCall;
    const std::string ran = debug(100, [&] {
        // Continuous Play starts the tick timer. qWaitFor runs the event loop, so the ticks fire
        // until the title switches to the callee, or five seconds pass.
        dialog().walkAction()->trigger();
        stoppedInCallee =
            QTest::qWaitFor([&] { return dialog().windowTitle() == "Procedure 101"; }, 5000);
        // Reaching a call stops the timer, and the five idle ticks that follow must add nothing to
        // the trace.
        EXPECT_FALSE(dialog().timer()->isActive());
        traceAtCall = trace();
        QTest::qWait(TickInterval * 5);
        EXPECT_EQ(trace(), traceAtCall) << "no tick after the call";
        // The callee opens at its first node, waiting.
        EXPECT_TRUE(node(0)->isSelected());
        // Fast Forward to the callee's end brings back the caller at node 8, the calling step.
        dialog().runAction()->trigger(); // to the callee's end: the caller is shown again
        EXPECT_EQ(dialog().windowTitle(), "Procedure 100");
        EXPECT_TRUE(node(8)->isSelected());
        dialog().runAction()->trigger();
    });
    EXPECT_TRUE(stoppedInCallee);
    EXPECT_EQ(traceAtCall, "a b");
    // The two steps of 101 add their letters after the caller's "a b".
    EXPECT_EQ(ran, "a b d d");
}

TEST_F(ProcedureDialogTest, NoTickAfterAbortEscOrClose) {
    add(100, "action 1: 900\naction 1: 901\n");
    const struct {
        const char* what;
        std::function<void()> close;
    } cases[] = {
        {"Abort", [&] { dialog().abortAction()->trigger(); }},
        {"Esc", [&] { QTest::keyClick(&dialog(), Qt::Key_Escape); }},
        {"the close button", [&] { dialog().close(); }},
    };
    for (const auto& c : cases) {
        // Each way of closing comes straight after starting Continuous Play, with no event
        // processing between them. No tick can run in that gap, so the trace stays empty and the
        // timer must be stopped.
        EXPECT_EQ(debug(100,
                        [&] {
                            dialog().walkAction()->trigger();
                            c.close();
                        }),
                  "")
            << c.what;
        EXPECT_FALSE(dialog().timer()->isActive()) << c.what;
        EXPECT_EQ(program->state().ProcDepth, -1) << c.what;
        // The window opened again waits at the first step.
        EXPECT_EQ(debug(100,
                        [&] {
                            QTest::qWait(TickInterval * 5);
                            EXPECT_TRUE(node(0)->isSelected()) << c.what;
                            dialog().abortAction()->trigger();
                        }),
                  "")
            << c.what;
    }
}

TEST_F(ProcedureDialogTest, ADatabaseErrorFromAStepIsShownAndTheWindowStays) {
    add(100, "action 1: 900\naction 1: 901\n");
    const struct {
        const char* what;
        std::function<void()> command;
    } cases[] = {
        {"Step Through", [&] { dialog().stepAction()->trigger(); }},
        {"a tick of Continuous Play",
         [&] {
             dialog().walkAction()->trigger();
             QTest::qWait(TickInterval * 5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool shownAfterError = false;
        const std::size_t before = modals.seen().size();
        debug(100, [&] {
            // The messages are gone: the first step fails where it builds its message.
            program->data().SkeletonDB.run("ALTER TABLE m RENAME TO m_gone");
            // Answers the error box with OK when it appears during the command.
            modals.clickNext("OK");
            c.command();
            shownAfterError = dialog().isVisible();
            program->data().SkeletonDB.run("ALTER TABLE m_gone RENAME TO m");
            dialog().abortAction()->trigger();
        });
        EXPECT_TRUE(modals.allAnswered());
        EXPECT_TRUE(shownAfterError);
        // Two modal windows are expected per case: the debugger itself and the error box.
        ASSERT_EQ(modals.seen().size(), before + 2); // the window and the error
        EXPECT_EQ(modals.seen().back().Title, "Error");
        // An error during a tick also stops Continuous Play.
        EXPECT_FALSE(dialog().timer()->isActive());
    }
}

TEST_F(ProcedureDialogTest, CommandsFollowTheSelection) {
    add(100, conditionListing);
    debug(100, [&] {
        const struct {
            int node;
            std::vector<bool> enabled;
        } cases[] = {
            {0, {true, false, false}}, {1, {true, false, false}},  {2, {false, false, true}},
            {3, {false, true, false}}, {4, {false, false, false}},
        };
        for (const auto& c : cases) {
            tree().setCurrentItem(node(c.node));
            EXPECT_EQ(stepCommands(), c.enabled) << c.node;
            EXPECT_EQ(dialog().skipAction()->isEnabled(), c.enabled[0]) << c.node;
            // The stepper's selection follows the tree's current item.
            EXPECT_EQ(dialog().stepper().Selected(), c.node);
        }
        // Set Decision through its menu item changes the caption.
        tree().setCurrentItem(node(2));
        dialog().decisionAction()->trigger();
        EXPECT_EQ(node(2)->text(0), "IF [TRUE]");

        // The right button selects the node under it first; below the last node the step
        // commands are offered disabled.
        std::vector<bool> inPopup;
        auto rightClick = [&](QPoint at) {
            inPopup.clear();
            // The zero timer fires inside the popup's own event loop. It reads the three actions'
            // states while the popup is open and then closes it, so sendEvent can return.
            QTimer::singleShot(0, [&] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(popup, nullptr);
                for (QAction* action :
                     {dialog().skipAction(), dialog().evaluateAction(), dialog().decisionAction()})
                    inPopup.push_back(action->isEnabled());
                popup->close();
            });
            // The event is sent straight to the viewport with both a local and a global position,
            // like a right click there.
            QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                    tree().viewport()->mapToGlobal(at));
            QApplication::sendEvent(tree().viewport(), &click);
        };
        rightClick(tree().visualItemRect(node(3)).center());
        EXPECT_EQ(inPopup, (std::vector<bool>{false, true, false}));
        EXPECT_EQ(dialog().stepper().Selected(), 3);
        // Two pixels above the viewport's bottom edge lies below the last node.
        rightClick(QPoint(5, tree().viewport()->height() - 2));
        EXPECT_EQ(inPopup, (std::vector<bool>{false, false, false}));
        // Once the popup has closed, the buttons again follow the still-selected check at node 3.
        EXPECT_EQ(stepCommands(), (std::vector<bool>{false, true, false})) << "rules again";

        // Collapse All selects the top node first.
        dialog().collapseAllAction()->trigger();
        EXPECT_TRUE(node(0)->isSelected());
        EXPECT_FALSE(node(1)->isExpanded());
        dialog().expandAllAction()->trigger();
        EXPECT_TRUE(node(1)->isExpanded());
        dialog().abortAction()->trigger();
    });
}

TEST_F(ProcedureDialogTest, TheToolsMenuDecidesWhichProceduresAreShown) {
    add(100, "action 1: 900\n");
    // The third argument sets the header to 3, which the case table treats as automatic.
    add(101, "action 1: 901\n", 3); // automatic
    MainWindow& main = *program->mainWindow();
    const struct {
        const char* what;
        int procedure;
        bool viewProcedures;
        bool debugAutoProcs;
        bool shown;
    } cases[] = {
        {"ordinary, viewed", 100, true, false, true},
        {"ordinary, not viewed", 100, false, false, false},
        {"automatic", 101, true, false, false},
        {"automatic with Debug Auto Procs", 101, true, true, true},
    };
    for (const auto& c : cases) {
        main.viewProceduresAction()->setChecked(c.viewProcedures);
        main.debugAutoProcsAction()->setChecked(c.debugAutoProcs);
        if (c.shown) {
            // When the window is shown, Fast Forward runs the procedure to its end, so the trace
            // is the same as without the window.
            EXPECT_EQ(debug(c.procedure, [&] { dialog().runAction()->trigger(); }),
                      c.procedure == 100 ? "a" : "b")
                << c.what;
        } else {
            program->state().DeferredMessage.clear();
            // Without the window, RunProcedure runs the procedure directly; no modal answer is
            // queued for it.
            RunProcedure(program->engine(), true, c.procedure);
            EXPECT_EQ(trace(), c.procedure == 100 ? "a" : "b") << c.what;
        }
    }
    // Checks that every queued modal answer was used.
    EXPECT_TRUE(modals.allAnswered());
}

} // namespace
} // namespace vesk::test
