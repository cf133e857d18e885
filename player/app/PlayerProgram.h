#pragma once

#include "EngineContext.h"
#include "PlayerServices.h"
#include "PlayerWindowsTies.h"
#include "SharedState.h"
#include "StoreContext.h"
#include "app/EngineCommands.h"
#include "app/GameMenus.h"
#include "app/WelcomeRoutines.h"
#include "folder/DataFolderLock.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "map/MapRenderer.h"
#include "positions/GameInstall.h"
#include "positions/GamePositions.h"
#include "resources/Resources.h"

#include <QImage>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

namespace vesk {

class AboutGameDialog;
class AboutVeskDialog;
class ConstructorLink;
class ConversationWindow;
class CutSceneWindow;
class GameOverDialog;
class HelpService;
class MainWindow;
class MapController;
class PlayerWindows;
class StartScreen;
class TestingViews;
class TranscriptWindow;
struct ViewPreferences;

// The program VESK_P: the shared state, the game data and the store's routines over it, the
// windows and the one windows adapter the engine and the store are given. It lives from the
// application's start to its end; main() makes one and runs the event loop.
//
// Its life: start() claims the data folder, creates the main window (hidden) with the
// preferences applied, then the other windows, and queues the first idle moment, which creates
// the start screen. Closing the main window or the start screen runs closeProgram().
class PlayerProgram {
public:
    // `appDir` is the folder the player keeps its files in; `arguments` the command line
    // without the program's name.
    PlayerProgram(std::filesystem::path appDir, QStringList arguments, PlayerServices services);
    ~PlayerProgram();
    PlayerProgram(const PlayerProgram&) = delete;
    PlayerProgram& operator=(const PlayerProgram&) = delete;

    // Claims the data folder and starts the program. When another player holds the folder, or
    // it cannot be used (the system's reason is given), says so in an error box and answers
    // false, having touched no file.
    bool start();

    // The main window's close routine: offers to save a modified game (Cancel answers false
    // and changes nothing), writes the preferences, frees the shared lists, closes the game
    // database and ends the application. Once the program is ending, answers true at once.
    bool closeProgram();

    // Ends the program after an unrecoverable data error: no question about saving; the
    // preferences are written, the database is closed (failures ignored) and the process ends
    // with status 1. A second call while the first runs ends the process at once.
    [[noreturn]] void closeAfterFatalError();

    // Whether the close routine has ended the application.
    bool ended() const { return ended_; }

    const std::filesystem::path& appDir() const { return appDir_; }
    const QStringList& arguments() const { return arguments_; }
    SharedState& state() { return state_; }
    TSKELDM& data() { return data_; }
    GameDatabase& database() { return database_; }
    GamePositions& positions() { return positions_; }
    GameInstaller& installer() { return installer_; }
    PlayerWindows& windows() { return *windows_; }
    EngineContext& engine() { return engine_; }
    StoreContext& store() { return store_; }
    PlayerServices& services() { return services_; }
    const PlayerCursors& cursors() const { return cursors_; }
    // The engine as the main window's commands reach it.
    EngineCommands& commands() { return commands_; }
    GameMenus& menus() { return menus_; }
    // The start screen's routines, entering a game and the command line.
    WelcomeRoutines& welcome() { return welcome_; }
    // The player's help window; made when first asked for.
    HelpService& help();

    MainWindow* mainWindow() const { return shown_.Main; }
    // The Map page at work with its floating windows; null before the windows are made.
    MapController* map() const { return shown_.Map; }
    StartScreen* startScreen() const { return shown_.Start; }
    TranscriptWindow* transcript() const { return shown_.Transcript; }
    AboutGameDialog* aboutGame() const { return shown_.AboutGame; }
    AboutVeskDialog* aboutVesk() const { return shown_.AboutVesk; }
    // The item list and report windows; null before the windows are made.
    TestingViews* testingViews() const { return shown_.Testing; }
    // The modal windows a game's procedures open; null before the windows are made.
    ConversationWindow* conversationWindow() const { return shown_.Conversation; }
    CutSceneWindow* cutSceneWindow() const { return shown_.CutScene; }
    GameOverDialog* gameOverDialog() const { return shown_.GameOver; }
    // The link with the constructor program, made when the program starts.
    ConstructorLink* constructorLink() const { return link_.get(); }

    // The user's view preferences as the program holds them now.
    ViewPreferences currentPreferences() const;

private:
    void createMainWindow();
    void createWindows();
    // Gives the game's pictures by name, to the panes and windows that show them.
    std::function<QImage(const QString& name)> gamePictures();
    void formCreate();
    void applyPreferences(const ViewPreferences& preferences);
    void createFolders();
    void firstIdle();
    void createStartScreen();
    void processCommandLine();
    void connectCommands();
    bool writePreferences();
    void freeLists();
    void endApplication();

    std::filesystem::path appDir_;
    QStringList arguments_;
    PlayerServices services_;
    DataFolderLock lock_;

    SharedState state_;
    TSKELDM data_;
    MapRenderer mapRenderer_; // the map's level pictures, which the adapter and the map show
    PlayerWindowSet shown_;   // the windows below as the adapter reaches them
    std::unique_ptr<ProgramRoutines> routines_;
    std::unique_ptr<PlayerWindows> windows_;
    GameDatabase database_;
    StoreContext store_;
    EngineContext engine_;
    GamePositions positions_;
    GameInstaller installer_;
    PlayerCursors cursors_;
    EngineCommands commands_;
    GameMenus menus_;
    WelcomeRoutines welcome_;

    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<HelpService> help_;
    std::unique_ptr<MapController> map_;
    std::unique_ptr<AboutGameDialog> aboutGame_;
    std::unique_ptr<AboutVeskDialog> aboutVesk_;
    std::unique_ptr<TranscriptWindow> transcript_;
    std::unique_ptr<StartScreen> startScreen_;
    std::unique_ptr<ConstructorLink> link_;

    bool closing_ = false;       // the close routine is past its question
    bool endingFatally_ = false; // the fatal path runs
    bool ended_ = false;
};

} // namespace vesk
