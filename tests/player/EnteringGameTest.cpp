// Entering a game from the start screen: the tutorial offer.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "app/Preferences.h"
#include "archive/ZLIBArchive.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

class EnteringGameTest : public PlayerTest {
protected:
    void SetUp() override {
        TZLBArchive archive;
        archive.CreateArchive(InitialPositionPath(game.folder()), true);
        archive.AddFiles({{game.databaseFile(), "vesk.XML"}});
        archive.CloseArchive();
    }
    PlayerProgram& runOnGame() {
        makeProgram(game.folder());
        EXPECT_TRUE(startProgram());
        return *program;
    }
    StartScreen& start() { return *program->startScreen(); }
    MainWindow& main() { return *program->mainWindow(); }

    fixture::FixtureGame game;
};

TEST_F(EnteringGameTest, TheTutorialIsOfferedUntilTheUserSaysNotToAsk) {
    const fs::path preferences = PreferencesPath(game.folder());
    runOnGame();
    // "Maybe Later..." alone: offered again at the next entry.
    modals.answerNext([](QWidget* offer) {
        EXPECT_EQ(offer->windowTitle(), "Getting Started...");
        bool first = false;
        bool second = false;
        for (QLabel* label : offer->findChildren<QLabel*>()) {
            first |= label->text() == "First-time users are recommended";
            second |= label->text() == "to read the Tutorial Help topic ";
        }
        EXPECT_TRUE(first && second);
        ModalAnswerer::clickButton(offer, "Maybe Later...");
    });
    start().newButton()->click();
    EXPECT_FALSE(fs::exists(preferences));
    main().welcomeAction()->trigger();

    // "Show Me Now!" opens the tutorial's topic.
    modals.clickNext("Show Me Now!");
    start().newButton()->click();
    EXPECT_EQ(program->help().shownContext(), 2);
    main().welcomeAction()->trigger();

    // Ticked and "Maybe Later...": written at once, and never offered again.
    modals.answerNext([](QWidget* offer) {
        offer->findChild<QCheckBox*>()->setChecked(true);
        ModalAnswerer::clickButton(offer, "Maybe Later...");
    });
    start().newButton()->click();
    QSettings written(QString::fromStdString(preferences.string()), QSettings::IniFormat);
    EXPECT_EQ(written.value("ViewPrefs/ShowTutorial").toString(), "0");
    main().welcomeAction()->trigger();
    start().newButton()->click();
    EXPECT_EQ(modals.seen().size(), 3u);
    EXPECT_TRUE(main().isVisible());
}

} // namespace
} // namespace vesk::test
