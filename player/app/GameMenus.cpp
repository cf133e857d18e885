/*
 * Carries out the main window's menu commands over the program's positions, installer, windows and
 * help. connectTo ties each menu item to one command through ConnectGuarded with the engine, and
 * re-runs enableNew whenever the File menu opens, so New's state follows the installed game's
 * first position. New and Open both begin with ConfirmSave. newGame then asks once more and hands
 * over to startNewGame. welcome and quickInstall put away the game windows and mark the start
 * screen as called back. The two web and help commands turn an action's data into an address, or
 * pass the text to refuse.
 */
#include "app/GameMenus.h"

#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "folder/DataFolder.h"
#include "help/DesktopOpener.h"
#include "help/GameLinks.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "qt/GuardedConnection.h"
#include "settings/InitialPosition.h"
#include "start/StartScreen.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace vesk {

namespace {

// The line the transcript gets where a new game begins.
constexpr const char* newGameTranscriptLine = "------------------------------";

} // namespace

void GameMenus::connectTo(MainWindow& window) {
    // Each menu item is a window event: a database error ends it with an error message.
    auto on = [this, &window](QAction* item, auto command) {
        ConnectGuarded(item, &QAction::triggered, &window, program_.engine(), command);
    };
    on(window.newMenuAction(), [this] { newGame(); });
    on(window.openMenuAction(), [this] { open(); });
    on(window.saveMenuAction(), [this] { save(); });
    on(window.saveAsMenuAction(), [this] { saveAs(); });
    on(window.welcomeAction(), [this] { welcome(); });
    on(window.quickInstallAction(), [this] { quickInstall(); });
    on(window.playerHelpAction(),
       [this] { program_.help().showContext(static_cast<int>(HelpContext::Index)); });
    on(window.playerTutorialAction(),
       [this] { program_.help().showContext(static_cast<int>(HelpContext::Tutorial)); });
    on(window.gameHelpAction(), [this] { openGameHelpFile(); });
    on(window.gameWebsiteAction(), [this] { openGameWebsite(); });
    // Checked again each time the menu opens, so a first position that appears or vanishes while a
    // game runs shows up in New's state.
    QObject::connect(window.fileMenu(), &QMenu::aboutToShow, &window, [this] { enableNew(); });
}

void GameMenus::enableNew() {
    MainWindow* main = program_.mainWindow();
    if (!main)
        return;
    // Worked out once, so the menu item and the tool-bar button always agree.
    const bool available = HasInitialPosition(program_.appDir());
    for (QAction* item : {main->newMenuAction(), main->newAction()})
        item->setEnabled(available);
}

void GameMenus::newGame() {
    // A game started without installing one ("start") has no first position to go back to.
    if (!HasInitialPosition(program_.appDir())) {
        // Greys New, so the command that led here cannot be picked again while no first position
        // exists.
        enableNew();
        return;
    }
    // A false answer leaves the game as it was.
    if (!program_.positions().ConfirmSave())
        return;
    if (program_.windows().MessageDlg("Are you sure you want to start a new game?",
                                      DialogType::Confirmation,
                                      DialogButtons::YesNo) == DialogResult::Yes)
        startNewGame();
}

void GameMenus::startNewGame() {
    PlayerWindows& windows = program_.windows();
    // The item list is hidden and the progress started before the restore runs. The separator line
    // then marks in the transcript where the new game begins.
    windows.HideItemList();
    windows.StartProgress(StatusBar::Main, "Start New Game");
    program_.positions().RestoreInitialPosition();
    windows.AddTranscriptLine(newGameTranscriptLine);
    windows.SetStatusText(0, "New Game Started");
}

void GameMenus::open() {
    if (!program_.positions().ConfirmSave())
        return;
    // The position is set up and entered, and nothing else: the start screen's session set-up
    // would hide the map levels the position has found.
    if (program_.positions().OpenPositionDialog(StatusBar::Main))
        program_.windows().EnterGame();
}

void GameMenus::save() {
    program_.positions().Save();
}

void GameMenus::saveAs() {
    program_.positions().SavePositionAs();
}

void GameMenus::welcome() {
    MainWindow* main = program_.mainWindow();
    // Leaving the Map page puts its windows away and offers an edited note for saving.
    if (main->pages()->currentWidget() == main->mapPage())
        main->pages()->setCurrentWidget(main->mainGamePage());
    program_.windows().HideGameWindows();
    // The start screen is marked as called back from a game, and its Continue button is enabled
    // before it shows.
    program_.windows().SetStartScreenCalledBack(true);
    if (StartScreen* start = program_.startScreen())
        start->continueButton()->setEnabled(true);
    // The main window is hidden before the start screen shows, so the two never appear together.
    main->hide();
    if (StartScreen* start = program_.startScreen())
        start->show();
}

void GameMenus::quickInstall() {
    program_.windows().HideGameWindows();
    program_.windows().SetStartScreenCalledBack(true);
    // The main window stays open when InstallCommand answers false.
    if (program_.installer().InstallCommand())
        program_.mainWindow()->hide();
}

void GameMenus::refuse(const char* what, const std::string& text) {
    // Outside testing mode the refusal is silent.
    if (program_.state().TestingMode)
        program_.windows().MessageDlg(std::string("The game's ") + what + " cannot be opened: \"" +
                                          text + "\"",
                                      DialogType::Warning, DialogButtons::Ok);
}

void GameMenus::openGameHelpFile() {
    const std::string name =
        program_.mainWindow()->gameHelpAction()->data().toString().toStdString();
    // The help action's data holds the file name. GameHelpFileAddress looks for it in the data
    // folder, and without an address the name goes to refuse.
    if (const std::optional<QUrl> address =
            GameHelpFileAddress(DataFolderPath(program_.appDir()), name))
        program_.services().Desktop.open(*address);
    else
        refuse("help file", name);
}

void GameMenus::openGameWebsite() {
    const std::string text =
        program_.mainWindow()->gameWebsiteAction()->data().toString().toStdString();
    // The website action's data holds the text. An empty optional means it gives no address, and
    // the text goes to refuse.
    if (const std::optional<QUrl> address = GameWebsiteAddress(text))
        program_.services().Desktop.open(*address);
    else
        refuse("web site", text);
}

} // namespace vesk
