// The sample game won through the player's windows by clicks alone, the command box never
// touched: verb buttons with list entries, the object menu of a list entry (right click) and of
// a narrative link, the compass, the conversation's links and the buttons of the cut scene and
// the game-over window. What examining finds is reached by the link in the reply; the crate is
// opened, the tower door unlocked, the clockwork wound, the lamp filled and lit with the tools
// carried by one click each.
#include "MouseClicks.h"
#include "PlayerTest.h"
#include "commands/Execute.h"
#include "game/Score.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "modals/ConversationWindow.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace vesk::test {
namespace {

// The button of Open, one of the game's own verbs.
constexpr int open = 63;
// The compass's directions.
constexpr int north = 1;
constexpr int east = 3;
constexpr int west = 7;
constexpr int up = 9;
constexpr int down = 10;

class ClickOnlyGameTest : public PlayerTest {
protected:
    MainWindow& main() const { return *program->mainWindow(); }
    QString narrative() const { return ShownText(main().narrative()); }
    QString score() const { return main().status()->panelText(ScorePanel); }

    void go(int direction) { main().compassButton(direction)->click(); }

    // A verb button, then an entry of the environment list.
    void verbOn(int verb, const QString& entry) {
        ClickVerbButton(main(), verb);
        ClickEntry(main().environmentList(), entry);
    }

    // The entry of the object menu named `action`, which must read `caption`.
    void choose(const QString& action, const QString& caption) {
        ASSERT_TRUE(main().verbPopup()->isVisible());
        QAction* entry = main().verbPopup()->findChild<QAction*>(action);
        ASSERT_NE(entry, nullptr) << action.toStdString();
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(entry->text(), caption);
        entry->trigger();
        main().verbPopup()->hide();
    }
    // The menu of a narrative link, and one of its entries.
    void onLink(const QString& address, const QString& action, const QString& caption) {
        ClickAnchor(main().narrative(), address);
        choose(action, caption);
    }
    // The menu of a list entry (right click), and its first entry: the thing's own verb.
    void ownVerb(ListBoxOver* list, const QString& entry, const QString& verb) {
        ClickEntry(list, entry, Qt::RightButton);
        choose("mmiDefaultVerb", verb);
    }

    bool carries(const QString& name) const {
        return !main().inventoryList()->findItems(name, Qt::MatchExactly).isEmpty();
    }
};

TEST_F(ClickOnlyGameTest, TheSampleGameIsWonByClicksAlone) {
    makeProgram(folder.path(), {QString(VESK_SAMPLE_GAME)});
    ASSERT_TRUE(startProgram());
    modals.answerNext([](QWidget* offer) {
        offer->findChild<QCheckBox*>()->setChecked(true);
        ModalAnswerer::clickButton(offer, "Maybe Later...");
    });
    program->startScreen()->newButton()->click();
    ListBoxOver* environment = main().environmentList();
    ListBoxOver* inventory = main().inventoryList();

    struct Step {
        const char* what;
        std::function<void()> play;
        std::function<void()> check;
    };
    const Step steps[] = {
        {"Talk and Morwenna: the conversation by its links",
         [&] {
             modals.answerNext([](QWidget* window) {
                 auto* conversation = qobject_cast<ConversationWindow*>(window);
                 ASSERT_NE(conversation, nullptr);
                 for (const char* link : {"1:1", "2:1", "1:2", "2:2", "3:2", "0:-1"}) {
                     ClickAnchor(conversation->choicesPane(), link);
                     QCoreApplication::processEvents();
                 }
             });
             verbOn(VerbTalk, "Morwenna");
         },
         [&] { EXPECT_EQ(score(), "Score: 5 out of 50"); }},
        {"Examine and the nets; the fish in them by its link, taken",
         [&] {
             verbOn(VerbExamine, "heap of nets");
             onLink("2:1:5", "mmiTake", "Take");
         },
         [&] { EXPECT_TRUE(carries("silver fish")); }},
        {"east; Examine and the boat; the oil can under it by its link, taken",
         [&] {
             go(east);
             verbOn(VerbExamine, "upturned boat");
             onLink("2:1:4", "mmiTake", "Take");
         },
         [&] { EXPECT_TRUE(carries("oil can")); }},
        {"Take and the lantern", [&] { verbOn(VerbTake, "storm lantern"); },
         [&] { EXPECT_TRUE(carries("storm lantern")); }},
        {"west, north, north, west; the cat's Give: the fish",
         [&] {
             for (int direction : {west, north, north, west})
                 go(direction);
             ownVerb(environment, "Tom's grey cat", "Give");
         },
         [&] {
             EXPECT_FALSE(carries("silver fish"));
             EXPECT_EQ(score(), "Score: 10 out of 50");
         }},
        {"Take and the crank handle; down; Open and the crate: levered open with the handle; the "
         "key in it by its link, taken",
         [&] {
             verbOn(VerbTake, "crank handle");
             go(down);
             verbOn(open, "wooden crate");
             onLink("2:1:2", "mmiTake", "Take");
         },
         [&] {
             EXPECT_TRUE(narrative().contains("The old nails come away with a shriek"));
             EXPECT_EQ(score(), "Score: 20 out of 50");
         }},
        {"up, east; the tower door's Unlock: with the key",
         [&] {
             go(up);
             go(east);
             ownVerb(environment, "tower door", "Unlock");
         },
         [&] { EXPECT_EQ(score(), "Score: 25 out of 50"); }},
        {"north, up; the clockwork's Wind: with the handle",
         [&] {
             go(north);
             go(up);
             ownVerb(environment, "clockwork drum", "Wind");
         },
         [&] { EXPECT_EQ(score(), "Score: 35 out of 50"); }},
        {"the oil can's Pour: into the great lamp", [&] { ownVerb(inventory, "oil can", "Pour"); },
         [&] {
             EXPECT_EQ(score(), "Score: 40 out of 50");
             EXPECT_TRUE(carries("empty oil can"));
         }},
        {"the great lamp's Light: with the lantern; the cut scene's Continue, the last cut "
         "scene's, which ends with the closing line, and the game-over window's Exit",
         [&] {
             const QString closingLine =
                 "You have won The Light at Gull Point, with a score of 50 out of 50.";
             modals.clickNext("Continue");
             modals.answerNext([&closingLine](QWidget* window) {
                 const auto* scene = window->findChild<HtmlPane*>("htmlCutScene");
                 ASSERT_NE(scene, nullptr);
                 EXPECT_TRUE(ShownText(scene).endsWith(closingLine))
                     << ShownText(scene).toStdString();
                 ModalAnswerer::clickButton(window, "Continue");
             });
             modals.answerNext([this, &closingLine](QWidget* window) {
                 EXPECT_EQ(window->windowTitle(), "Game Over");
                 EXPECT_EQ(score(), "Score: 50 out of 50");
                 EXPECT_TRUE(narrative().endsWith(closingLine));
                 ModalAnswerer::clickButton(window, "Exit");
             });
             ownVerb(environment, "great lamp", "Light");
         },
         [&] {
             EXPECT_TRUE(program->startScreen()->isVisible());
             EXPECT_EQ(sounds.played.back(), "boat horn");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.play();
        EXPECT_TRUE(modals.allAnswered());
        if (HasFatalFailure())
            return;
        step.check();
    }
}

} // namespace
} // namespace vesk::test
