#include "app/PlayerProgram.h"

#include "PlayerWindows.h"
#include "commands/CommandErrors.h"
#include "conversation/ChoiceLinks.h"
#include "dialogs/AboutBoxes.h"
#include "dialogs/TranscriptWindow.h"
#include "folder/DataFolder.h"
#include "help/HelpService.h"
#include "ipc/ConstructorLink.h"
#include "mainwindow/MainInput.h"
#include "mainwindow/MainWindow.h"
#include "map/MapController.h"
#include "map/MapHost.h"
#include "map/MapToolWindows.h"
#include "modals/ConversationWindow.h"
#include "modals/CutSceneWindow.h"
#include "modals/GameOverDialog.h"
#include "positions/PositionFiles.h"
#include "qt/TestingViews.h"
#include "settings/Preferences.h"
#include "start/FileAssociation.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "world/ItemNames.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// The user's narrative colours: where the preferences keep each and where the program does.
struct PreferredColour {
    TColor ViewPreferences::*Preference;
    TColor SharedState::*Shared;
};

constexpr std::array<PreferredColour, 4> preferredColours{{
    {&ViewPreferences::InputColour, &SharedState::InputColour},
    {&ViewPreferences::BackColour, &SharedState::BackColour},
    {&ViewPreferences::TextColour, &SharedState::TextColour},
    {&ViewPreferences::LinkColour, &SharedState::LinkColour},
}};

// The program's routines behind the engine's window calls that open a game or the start
// screen, or end the program.
class RoutinesOf final : public ProgramRoutines {
public:
    explicit RoutinesOf(PlayerProgram& program) : program_(program) {}
    void showGameInfo() override { program_.welcome().showGameInfo(); }
    void enterGame() override { program_.welcome().enterGame(); }
    void startNewGame() override { program_.menus().startNewGame(); }
    void showStartScreen() override { program_.menus().welcome(); }
    [[noreturn]] void closeAfterFatalError() override { program_.closeAfterFatalError(); }

private:
    PlayerProgram& program_;
};

// The main window's parts that the Map page at work reaches.
MapHost MapHostOf(MainWindow& main) {
    return {main,
            *main.pages(),
            *main.mainGamePage(),
            *main.mapPage(),
            *main.mapLevels(),
            *main.mapActions(),
            [&main](bool mainPageShown) { main.showPageControls(mainPageShown); }};
}

} // namespace

PlayerProgram::PlayerProgram(fs::path appDir, QStringList arguments, PlayerServices services)
    : appDir_(std::move(appDir)), arguments_(std::move(arguments)), services_(services),
      mapRenderer_(state_, data_), routines_(std::make_unique<RoutinesOf>(*this)),
      windows_(std::make_unique<PlayerWindows>(state_, data_, engine_, services_, shown_,
                                               *routines_, mapRenderer_)),
      database_(data_, state_, *windows_), store_{data_, state_, database_, *windows_},
      engine_{state_, data_, *windows_, database_}, positions_(store_), installer_(store_),
      commands_(engine_), menus_(*this), welcome_(*this) {
    // The item-name table is built with the names the engine shows, whenever a game opens.
    InstallItemNamer(engine_);
}

PlayerProgram::~PlayerProgram() {
    // The link first: it leaves the bus before anything it reaches goes.
    link_.reset();
    // The start screen and the dialogs go before the main window, the windows before the data.
    shown_.Start = nullptr;
    startScreen_.reset();
    shown_.Transcript = nullptr;
    transcript_.reset();
    help_.reset();
    shown_.AboutVesk = nullptr;
    aboutVesk_.reset();
    shown_.AboutGame = nullptr;
    aboutGame_.reset();
    shown_.Testing = nullptr;
    shown_.Map = nullptr;
    map_.reset();
    shown_.Conversation = nullptr;
    shown_.GameOver = nullptr;
    shown_.CutScene = nullptr;
    shown_.Main = nullptr;
    mainWindow_.reset();
}

bool PlayerProgram::start() {
    // One player per data folder: a second one must not replace the first one's open game.
    const fs::path dataFolder = DataFolderPath(appDir_);
    if (!lock_.acquire(dataFolder)) {
        QMessageBox::critical(nullptr, "VESK", QString::fromStdString(lock_.failureText()));
        return false;
    }
    // Only this player writes here now: what a killed one was writing is left over.
    RemoveLeftoversBesideProgram(appDir_);
    QApplication::setQuitOnLastWindowClosed(false);
    // The random generator and the list cursors serve every way into a game (New, Load, a
    // position on the command line), not only the start screen's set-up.
    state_.Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    cursors_ = LoadPlayerCursors();
    createMainWindow();
    link_ = std::make_unique<ConstructorLink>(
        *windows_, engine_, appDir_, [this] { return !ended_ && startScreen_; },
        [this] { welcome_.nameGameInCaption(); });
    link_->open();
    createWindows();
    connectCommands();
    // Queued on the main window, so that it goes with the program.
    QTimer::singleShot(0, mainWindow_.get(), [this] { firstIdle(); });
    return true;
}

void PlayerProgram::createMainWindow() {
    mainWindow_ = std::make_unique<MainWindow>();
    shown_.Main = mainWindow_.get();
    mainWindow_->closeRoutine = [this] { return closeProgram(); };
    mainWindow_->attachEngine(state_, commands_, cursors_);
    HtmlPane* narrative = mainWindow_->narrative();
    narrative->setPictureSource(gamePictures());
    windows_->AddStyledPane(narrative);
    formCreate();
}

// The windows after the main window, in the order the program has always made them; the
// windows of the map, the conversations, the cut scenes, the end of a game, the tutorial offer
// and the testing views take their places among them as they come.
void PlayerProgram::createWindows() {
    map_ = std::make_unique<MapController>(engine_, mapRenderer_, MapHostOf(*mainWindow_),
                                           cursors_.Hand);
    shown_.Map = map_.get();
    // The selected room's description shows the game's pictures, dressed as the narrative.
    HtmlPane* description = map_->descriptionWindow().pane();
    description->setPictureSource(gamePictures());
    windows_->AddStyledPane(description);
    // The floating compass runs the main window's compass buttons.
    map_->runDirection = [this](int verb) {
        if (MainInput* input = mainWindow_->input())
            input->verbTools().runCommandButton(verb);
    };
    aboutGame_ = std::make_unique<AboutGameDialog>();
    shown_.AboutGame = aboutGame_.get();
    aboutVesk_ = std::make_unique<AboutVeskDialog>();
    shown_.AboutVesk = aboutVesk_.get();
    transcript_ = std::make_unique<TranscriptWindow>();
    shown_.Transcript = transcript_.get();
    // The testing views and the modal windows are owned by the main window.
    shown_.Testing =
        new TestingViews(engine_, mainWindow_.get(), [this] { map_->centreOnCurrentRoom(); });
    ConversationWindow* conversation = new ConversationWindow(mainWindow_.get());
    shown_.Conversation = conversation;
    conversation->gamePictures = gamePictures();
    conversation->choiceClicked = [this](const QString& address) {
        RunShowingDatabaseErrors(engine_, [&] { ClickChoiceLink(engine_, address.toStdString()); });
    };
    shown_.GameOver = new GameOverDialog(mainWindow_.get());
    shown_.CutScene = new CutSceneWindow(mainWindow_.get());
    shown_.CutScene->pane()->setPictureSource(gamePictures());
}

std::function<QImage(const QString& name)> PlayerProgram::gamePictures() {
    return [this](const QString& name) { return windows_->GamePicture(name); };
}

void PlayerProgram::formCreate() {
    freeLists();
    state_.AppDir = appDir_;
    applyPreferences(ReadPreferences(PreferencesPath(appDir_)));
    createFolders();
    state_.FirstIdle = 1;
    ApplyWaitingDatabase(appDir_);
}

void PlayerProgram::applyPreferences(const ViewPreferences& preferences) {
    state_.TextSize = static_cast<std::uint8_t>(preferences.TextSize);
    mainWindow_->chooseSkin(preferences.WindowSkin);
    mainWindow_->setHardcore(preferences.Hardcore);
    mainWindow_->setAutoComplete(preferences.AutoComplete);
    state_.UseAdventureStyle = preferences.UseAdventureStyle;
    state_.FontName = preferences.FontName;
    for (const PreferredColour& colour : preferredColours)
        state_.*colour.Shared = preferences.*colour.Preference;
    state_.MaxNarrativeLines = preferences.NumberOfLines;
}

ViewPreferences PlayerProgram::currentPreferences() const {
    ViewPreferences current;
    current.TextSize = state_.TextSize;
    current.WindowSkin = mainWindow_->checkedSkin();
    current.Hardcore = mainWindow_->hardcoreAction()->isChecked();
    current.AutoComplete = mainWindow_->autoComplete();
    current.UseAdventureStyle = state_.UseAdventureStyle;
    current.FontName = state_.FontName;
    for (const PreferredColour& colour : preferredColours)
        current.*colour.Preference = state_.*colour.Shared;
    current.NumberOfLines = state_.MaxNarrativeLines;
    return current;
}

void PlayerProgram::createFolders() {
    for (const fs::path& folder :
         {DataFolderPath(appDir_), SavedGamesFolder(appDir_), MasterFilesFolder(appDir_)}) {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
    }
}

void PlayerProgram::firstIdle() {
    if (state_.FirstIdle != 1)
        return;
    state_.FirstIdle = 0;
    createStartScreen();
    processCommandLine();
}

void PlayerProgram::createStartScreen() {
    if (services_.FileTypes)
        services_.FileTypes->registerFileType();
    startScreen_ = std::make_unique<StartScreen>(appDir_);
    shown_.Start = startScreen_.get();
    startScreen_->closeRoutine = [this] { return closeProgram(); };
    welcome_.connectTo(*startScreen_);
    data_.DatabaseFile = GameDatabasePath(appDir_);
    welcome_.formCreate();
    startScreen_->show();
}

void PlayerProgram::processCommandLine() {
    welcome_.processCommandLine(arguments_);
}

HelpService& PlayerProgram::help() {
    if (!help_)
        help_ = std::make_unique<HelpService>();
    return *help_;
}

void PlayerProgram::connectCommands() {
    MainWindow& main = *mainWindow_;
    PlayerWindows& windows = *windows_;
    menus_.connectTo(main);
    QObject::connect(main.showTranscriptAction(), &QAction::triggered, &main,
                     [&windows] { windows.ShowTranscript(); });
    // The narrative style is read from the game again once the dialog closes.
    QObject::connect(main.viewPrefsAction(), &QAction::triggered, &main, [this, &windows] {
        RunShowingDatabaseErrors(engine_, [&] { windows.ShowViewPreferences(); });
    });
    QObject::connect(main.aboutGameAction(), &QAction::triggered, &main,
                     [&windows] { windows.ShowAboutGame(); });
    QObject::connect(main.aboutVeskAction(), &QAction::triggered, &main,
                     [&windows] { windows.ShowAboutVesk(); });
    QObject::connect(main.itemListAction(), &QAction::triggered, &main,
                     [this] { shown_.Testing->ShowItemList(); });
}

bool PlayerProgram::writePreferences() {
    return WritePreferences(PreferencesPath(appDir_), currentPreferences());
}

void PlayerProgram::freeLists() {
    state_.NarrativeList.clear();
    state_.EnvironmentItems.clear();
    state_.InventoryItems.clear();
    state_.ClearNameLists();
    for (std::vector<TEvalObj>& steps : state_.ProcStepLists)
        steps.clear();
}

bool PlayerProgram::closeProgram() {
    if (closing_)
        return true;
    if (!positions_.ConfirmSave())
        return false;
    closing_ = true;
    writePreferences(); // a file that cannot be written does not keep the program open
    freeLists();
    windows_->SetScreenCursor(ScreenCursor::Default);
    database_.CloseGameDatabase();
    endApplication();
    return true;
}

void PlayerProgram::closeAfterFatalError() {
    if (endingFatally_)
        services_.Exit.exitNow(1);
    endingFatally_ = true;
    closing_ = true;
    if (startScreen_)
        startScreen_->hide();
    writePreferences();
    freeLists();
    try {
        data_.Disconnect();
    } catch (...) {
        // The game is broken already: the program ends whatever the database says.
    }
    services_.Exit.exitNow(1);
    // It never returns; should it, the program ends here all the same.
    std::abort();
}

void PlayerProgram::endApplication() {
    ended_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace vesk
