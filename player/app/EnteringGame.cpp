// The start screen's routines: entering a game, the tutorial offer and the command line.
#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "app/WelcomeRoutines.h"
#include "folder/DataFolder.h"
#include "game/EnterGame.h"
#include "help/HelpService.h"
#include "ipc/ConstructorLink.h"
#include "mainwindow/MainWindow.h"
#include "modals/TutorialOffer.h"
#include "narrative/Narrative.h"
#include "positions/PositionFiles.h"
#include "settings/Preferences.h"
#include "start/StartScreen.h"

#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

void WelcomeRoutines::enterGame() {
    SharedState& state = program_.state();
    PlayerWindows& windows = program_.windows();
    // Only a game whose database opened after loading or set-up can be played.
    if (!program_.data().Connected() || !state.DatabaseOK)
        return;
    ClearNarrative(state);
    windows.LoadNarrative(state.NarrativeList);
    if (StartScreen* start = program_.startScreen())
        start->hide();
    const auto game = state.GameSerial;
    vesk::EnterGame(program_.engine());
    // A start-up that left the game, or restarted it (which entered the new one), leaves
    // nothing more to show here.
    if (state.GameSerial != game || state.GameState != GameRunning)
        return;
    windows.LoadNarrative(state.NarrativeList);
    program_.menus().enableNew();
    if (MainWindow* main = program_.mainWindow())
        main->show();
    windows.SetScreenCursor(ScreenCursor::Default);
    offerTutorial();
}

void WelcomeRoutines::nameGameInCaption() {
    PlayerWindows& windows = program_.windows();
    windows.SetMainCaption(windows.ApplicationTitle() + " - " +
                           CaptionName(program_.state().CurrentInfo.FileName));
}

void WelcomeRoutines::offerTutorial() {
    const fs::path preferences = PreferencesPath(program_.appDir());
    if (!ReadShowTutorial(preferences))
        return;
    TutorialOffer offer(program_.mainWindow());
    offer.dontAskAgain = [preferences] { WriteShowTutorial(preferences, false); };
    if (offer.exec() == QDialog::Accepted)
        program_.help().showContext(static_cast<int>(HelpContext::Tutorial));
}

void WelcomeRoutines::processCommandLine(const QStringList& arguments) {
    const QString text = JoinedCommandLine(arguments);
    if (text.isEmpty())
        return;
    // What led nowhere leaves the start screen as a start without parameters shows it.
    if (!takeCommandLine(text))
        showStartScreen();
}

bool WelcomeRoutines::takeCommandLine(const QString& text) {
    if (text == StartCommandLine) {
        ConstructorLink* link = program_.constructorLink();
        if (!link)
            return false;
        link->StartFromCommandLine();
        return gameShown();
    }
    const fs::path path(text.toStdString());
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    PlayerWindows& windows = program_.windows();
    if (hasFileType(path, ".VSG")) {
        windows.StartProgress(StatusBar::Main, "Open Game Position");
        if (!program_.positions().LoadPosition(path, StatusBar::Main))
            return false;
        enterGame();
        return gameShown();
    }
    // Installing copies the file into Master Files itself, never onto itself.
    if (hasFileType(path, ".VSK") && program_.installer().InstallGame(path)) {
        windows.ShowGameInfo();
        return true;
    }
    return false;
}

bool WelcomeRoutines::gameShown() const {
    const MainWindow* main = program_.mainWindow();
    return main && main->isVisible();
}

void WelcomeRoutines::showStartScreen() {
    std::error_code error;
    if (fs::exists(GameDatabasePath(program_.appDir()), error))
        showGameInfo();
    else
        showNoGame();
}

} // namespace vesk
