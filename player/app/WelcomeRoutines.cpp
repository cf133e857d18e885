/*
 * Wires the start screen to its routines and fills it from the installed game's database.
 * formCreate chooses between the game view, the session set-up alone and the no-game look.
 * showGameInfo reads the sounds, texts and front picture inside the scoped ConnectionForReading
 * and TableForReading guards, which restore the connection and table states they found. The
 * buttons pass through offerToSave before loading a position and calling enterGame. gameReadable_,
 * set by showGameInfo, later disables Continue when the screen shows, and front_ answers every
 * picture request of the pane.
 */
#include "app/WelcomeRoutines.h"

#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "dataset/DatabaseError.h"
#include "folder/DataFolder.h"
#include "game/Settings.h"
#include "help/DesktopOpener.h"
#include "help/GameLinks.h"
#include "help/HelpService.h"
#include "mainwindow/MainWindow.h"
#include "positions/PositionFiles.h"
#include "procedures/SystemValues.h"
#include "qt/GuardedConnection.h"
#include "resources/Resources.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"

#include <QPushButton>
#include <QTabWidget>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// The start screen's hint when the installed game's first position was refused as damaged.
constexpr const char* reinstallHint = "Initial Database damaged - please install the game again";

// Connects the game database for a reading when it was not, and leaves it as it was found.
class ConnectionForReading {
public:
    // The connection state is recorded before Connect, so the destructor knows whether this guard
    // made the connection.
    explicit ConnectionForReading(TSKELDM& data) : data_(data), wasConnected_(data.Connected()) {
        data_.Connect();
    }
    ~ConnectionForReading() {
        // A connection that was already there when the guard was made stays open.
        if (wasConnected_)
            return;
        // Exceptions are swallowed because this destructor may run while a DatabaseError unwinds,
        // and a second throw there would terminate the program.
        try {
            data_.Disconnect();
        } catch (...) {
            // Nothing was written: a failed close loses nothing.
        }
    }
    ConnectionForReading(const ConnectionForReading&) = delete;
    ConnectionForReading& operator=(const ConnectionForReading&) = delete;

private:
    TSKELDM& data_;
    bool wasConnected_;
};

// Opens a table for a reading when it was closed, and closes it again afterwards.
class TableForReading {
public:
    // Only a table this guard opened is closed afterwards; a table found open stays open.
    explicit TableForReading(Table& table) : table_(table), wasOpen_(table.active()) {
        if (!wasOpen_)
            table_.open();
    }
    ~TableForReading() {
        if (!wasOpen_)
            table_.close();
    }
    TableForReading(const TableForReading&) = delete;
    TableForReading& operator=(const TableForReading&) = delete;

private:
    Table& table_;
    bool wasOpen_;
};

} // namespace

// Every button routine goes through ConnectGuarded with the screen as context and the engine
// passed along. The menu items are plain connections.
void WelcomeRoutines::connectTo(StartScreen& screen) {
    // Each button is a window event: a database error ends it with an error message.
    auto on = [this, &screen](QPushButton* button, auto routine) {
        ConnectGuarded(button, &QPushButton::clicked, &screen, program_.engine(), routine);
    };
    on(screen.installButton(), [this] { install(); });
    on(screen.newButton(), [this] { newGame(); });
    on(screen.loadButton(), [this] { load(); });
    on(screen.continueButton(), [this] { continueGame(); });
    on(screen.helpButton(), [this] { help(); });
    QObject::connect(screen.gameHelpItem(), &QAction::triggered, &screen,
                     [this] { openGameHelp(); });
    QObject::connect(screen.gameWebItem(), &QAction::triggered, &screen,
                     [this] { openGameWebPage(); });
    // Runs each time the screen shows, so the Continue check and the intro sound repeat on every
    // showing.
    screen.shown = [this, &screen] {
        // A game whose database does not open cannot be continued.
        if (!gameReadable_)
            screen.continueButton()->setEnabled(false);
        playIntroSound();
    };
    screen.helpRequested = [this](int context) { program_.help().showContext(context); };
    // The pane asks for pictures by name, but every name gets the same picture.
    screen.pane()->setPictureSource([this](const QString&) { return frontPicture(); });
}

void WelcomeRoutines::formCreate() {
    StartScreen* start = program_.startScreen();
    std::error_code error;
    // The error_code overload makes a filesystem failure count as no installed game instead of
    // throwing.
    if (fs::exists(GameDatabasePath(program_.appDir()), error)) {
        start->continueButton()->setEnabled(true);
        // With command-line parameters the game info is not read here; only the session is set up.
        if (program_.arguments().isEmpty())
            showGameInfo();
        else
            setupSession();
    } else {
        showNoGame();
    }
}

void WelcomeRoutines::showNoGame() {
    StartScreen* start = program_.startScreen();
    // A null front_ makes frontPicture fall back to the built-in picture.
    front_ = QImage();
    start->setWindowTitle(StartScreenCaption);
    start->setHelpHints({}, {});
    start->showNoGame();
    // The reinstall hint goes to status panel 0.
    if (IsInitialPositionRefused(program_.appDir()))
        program_.windows().SetStartScreenStatusText(0, reinstallHint);
}

QImage WelcomeRoutines::frontPicture() const {
    return front_.isNull() ? FrontPicture() : front_;
}

bool WelcomeRoutines::readGameInfo() {
    PlayerWindows& windows = program_.windows();
    TSKELDM& data = program_.data();
    StartScreen* start = program_.startScreen();
    try {
        // The connection guard is declared first, so it is destroyed last, after every table guard
        // below has closed its table.
        ConnectionForReading connection(data);
        {
            // The inner block closes the sound table again before the comment table is opened.
            TableForReading sounds(data.tblSound);
            data.LoadSounds(windows.Waves());
        }
        // Hints are cleared before any read, so they stay empty if a read below throws.
        start->setHelpHints({}, {});
        TableForReading comments(data.tblComment);
        // A missing title row counts as an empty title.
        const std::string title = ReadGameText(data, GameTitleText);
        // A title "Castle" gives "Welcome to Castle"; an empty title gives "Welcome to the game!".
        start->setWindowTitle(title.empty() ? QString("Welcome to the game!")
                                            : QString::fromStdString("Welcome to " + title));
        windows.SetApplicationTitle(ApplicationTitleOf(title));
        start->setHelpHints(QString::fromStdString(ReadGameText(data, HelpFileText)),
                            QString::fromStdString(ReadGameText(data, WebPageText)));
        // Every picture of the pane is the game's first one, fetched once here.
        front_ = QImage();
        TableForReading images(data.tblImages);
        // With no image rows front_ stays null and the built-in picture is used.
        if (!data.tblImages.isEmpty()) {
            data.tblImages.first();
            const Blob picture = data.tblImages.field("ImagePic").asBlob();
            front_.loadFromData(picture.data(), static_cast<int>(picture.size()));
        }
        // The page name is "front" followed by the title, e.g. "frontCastle".
        start->pane()->loadPage(FrontPage("front" + QString::fromStdString(title)));
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void WelcomeRoutines::showGameInfo() {
    StartScreen* start = program_.startScreen();
    // Without a start screen nothing is read and gameReadable_ keeps its value.
    if (!start)
        return;
    PlayerWindows& windows = program_.windows();
    windows.SetScreenCursor(ScreenCursor::Hourglass);
    gameReadable_ = readGameInfo();
    if (gameReadable_) {
        for (QPushButton* button :
             {start->installButton(), start->loadButton(), start->continueButton()})
            button->setEnabled(true);
        // The argument is true only when the game names neither a help file nor a web page.
        start->layoutWelcomeButtons(start->helpFileHint().isEmpty() &&
                                    start->webPageHint().isEmpty());
    } else {
        showNoGame();
    }
    // New is enabled whether or not the game could be read.
    start->enableNewButton();
    windows.SetScreenCursor(ScreenCursor::Default);
    start->show();
    windows.ReloadWelcomePane();
    // A screen called back from a running game keeps that game's session; only a fresh screen sets
    // one up.
    if (!windows.IsStartScreenCalledBack())
        setupSession();
}

void WelcomeRoutines::setupSession() {
    PlayerWindows& windows = program_.windows();
    SharedState& state = program_.state();
    windows.StartProgress(StatusBar::StartScreen, "");
    windows.StepProgress(StatusBar::StartScreen, "Setting up...", 50);
    windows.SetScreenCursor(ScreenCursor::Hourglass);
    if (MainWindow* main = program_.mainWindow()) {
        main->pages()->setCurrentWidget(main->mainGamePage());
        main->showPageControls(true);
    }
    windows.SetMapLevelTabVisible(1, true);
    windows.SetMapLevelTabVisible(2, false);
    // Each step list is emptied in place, so the number of lists stays the same.
    for (std::vector<TEvalObj>& steps : state.ProcStepLists)
        steps.clear();
    state.ProcFrames = {};
    // No procedure runs.
    state.ProcDepth = -1;
    windows.EndProgress(StatusBar::StartScreen);
    // A first position refused as damaged offers no new game: the game must be installed again.
    windows.SetStartScreenStatusText(0, IsInitialPositionRefused(program_.appDir())
                                            ? reinstallHint
                                            : "First-time players, hit 'New'");
    windows.SetScreenCursor(ScreenCursor::Default);
}

void WelcomeRoutines::playIntroSound() {
    StartScreen* start = program_.startScreen();
    // A disabled Continue means there is no readable installed game, so nothing is played.
    if (!start || !start->continueButton()->isEnabled())
        return;
    TSKELDM& data = program_.data();
    PlayerWindows& windows = program_.windows();
    try {
        ConnectionForReading connection(data);
        std::optional<int> sound;
        {
            // Recorded before the guard opens the table: sounds are reloaded into the wave list
            // only when the variables table was closed before this call.
            const bool variablesWereOpen = data.tblGV.active();
            TableForReading variables(data.tblGV);
            sound = ReadSystemValue(data, SystemIntroSound);
            TableForReading sounds(data.tblSound);
            if (!variablesWereOpen)
                data.LoadSounds(windows.Waves());
            // A number that names no sound plays nothing.
            if (sound.value_or(0) > 0 && data.tblSound.findKey({*sound}))
                windows.PlayWave(data.GetSoundName(*sound));
        }
    } catch (const DatabaseError&) {
        // A game whose sounds cannot be read starts in silence.
    }
}

// ----- The buttons -----

void WelcomeRoutines::install() {
    // Called back from a game, the start screen leaves it by installing another.
    program_.windows().HideGameWindows();
    program_.installer().InstallCommand();
}

bool WelcomeRoutines::offerToSave() {
    // A fresh start screen has no game to lose, so it always goes on. When called back,
    // ConfirmSave's answer decides.
    return !program_.windows().IsStartScreenCalledBack() || program_.positions().ConfirmSave();
}

void WelcomeRoutines::newGame() {
    if (!offerToSave())
        return;
    PlayerWindows& windows = program_.windows();
    windows.SetScreenCursor(ScreenCursor::Hourglass);
    windows.StartProgress(StatusBar::StartScreen, "Loading data...");
    program_.positions().LoadPosition(InitialPositionPath(program_.appDir()),
                                      StatusBar::StartScreen);
    // A new game has no file yet: Save must not overwrite the position played before.
    program_.state().CurrentInfo.FileName = UntitledPosition;
    enterGame();
}

void WelcomeRoutines::load() {
    if (!offerToSave())
        return;
    if (program_.positions().OpenPositionDialog(StatusBar::StartScreen))
        enterGame();
}

void WelcomeRoutines::continueGame() {
    PlayerWindows& windows = program_.windows();
    // When called back, the game is already set up and is entered as it stands.
    if (!windows.IsStartScreenCalledBack()) {
        windows.SetScreenCursor(ScreenCursor::Hourglass);
        windows.StartProgress(StatusBar::StartScreen, "");
        windows.SetUpGame(StatusBar::StartScreen, 10);
        TSKELDM& data = program_.data();
        // The saved position is read only when the set-up left the database connected and the
        // comment table open; otherwise the caption is left unchanged.
        if (data.Connected() && data.tblComment.active()) {
            std::string saved = ReadGameText(data, SavedPositionText);
            if (saved.empty())
                saved = UntitledPosition;
            const fs::path path(saved);
            TCurrentInfo& current = program_.state().CurrentInfo;
            // For "saves/castle.vsg" FileName becomes "castle.vsg" and Folder becomes "saves" if
            // that file exists, or an empty path if it does not.
            current.FileName = path.filename().string();
            std::error_code error;
            current.Folder = fs::exists(path, error) ? path.parent_path() : fs::path();
            nameGameInCaption();
        }
        windows.EndProgress(StatusBar::StartScreen);
    }
    enterGame();
}

void WelcomeRoutines::help() {
    StartScreen* start = program_.startScreen();
    const bool helpFile = !start->helpFileHint().isEmpty();
    const bool webPage = !start->webPageHint().isEmpty();
    // With neither hint, openGameHelp runs with an empty name and opens nothing unless that yields
    // an address.
    if (helpFile && webPage)
        start->popUpHelp();
    else if (webPage)
        openGameWebPage();
    else
        openGameHelp();
}

void WelcomeRoutines::openGameHelp() {
    const std::string name = program_.startScreen()->helpFileHint().toStdString();
    // Nothing opens when no address results from the folder and name.
    if (const std::optional<QUrl> address =
            GameHelpFileAddress(DataFolderPath(program_.appDir()), name))
        program_.services().Desktop.open(*address);
}

void WelcomeRoutines::openGameWebPage() {
    const std::string text = program_.startScreen()->webPageHint().toStdString();
    // Text that gives no web address opens nothing.
    if (const std::optional<QUrl> address = GameWebsiteAddress(text))
        program_.services().Desktop.open(*address);
}

} // namespace vesk
