// The windows adapter: dialogs, status bars, progress, cursor, captions and the start screen's
// state, which the game store uses as well as the engine.
#include "EngineContext.h"
#include "PlayerServices.h"
#include "PlayerWindows.h"
#include "dialogs/MessageBoxes.h"
#include "game/SetUp.h"
#include "game/Settings.h"
#include "mainwindow/MainWindow.h"
#include "map/MapRenderer.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace vesk {

namespace {

// How long a window just shown may take the window system to expose it.
constexpr int exposeWaitMilliseconds = 500;

// Paints a window that was just shown and is not yet on the screen: the window system exposes
// it, and it is painted, only once its events are read, and a pause of the window thread would
// come first and leave the window blank until the pause is over. Events other than input are
// taken in here until the window is exposed, for a short while at most.
void paintShownWindow(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle || handle->isExposed())
        return;
    const QDeadlineTimer deadline(exposeWaitMilliseconds);
    while (!handle->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!handle->isExposed())
            QThread::msleep(1);
    }
}

} // namespace

PlayerWindows::PlayerWindows(SharedState& state, TSKELDM& data, EngineContext& engine,
                             PlayerServices& services, const PlayerWindowSet& windows,
                             ProgramRoutines& program, MapRenderer& map)
    : state_(state), data_(data), engine_(engine), services_(services), windows_(windows),
      program_(program), waves_(services.Sounds), map_(map) {
    map_.Warn = [this](const std::string& warning) {
        MessageDlg(warning, DialogType::Warning, DialogButtons::Ok);
    };
}

QWidget* PlayerWindows::frontWindow() const {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (StartScreen* start = windows_.Start; start && start->isVisible())
        return start;
    if (MainWindow* main = windows_.Main; main && main->isVisible())
        return main;
    return nullptr;
}

PanelStatusBar* PlayerWindows::statusBarOf(StatusBar bar) const {
    if (bar == StatusBar::Main)
        return windows_.Main ? windows_.Main->status() : nullptr;
    return windows_.Start ? windows_.Start->status() : nullptr;
}

// ----- Dialogs -----

void PlayerWindows::showNarrativeBeforeModal() {
    LoadNarrative(state_.NarrativeList);
}

DialogResult PlayerWindows::MessageDlg(const std::string& text, DialogType type,
                                       DialogButtons buttons) {
    showNarrativeBeforeModal();
    return RunMessageDialog(frontWindow(), text, type, buttons);
}

void PlayerWindows::ShowMessage(const std::string& text) {
    showNarrativeBeforeModal();
    RunPlainMessage(frontWindow(), QString::fromStdString(applicationTitle_), text);
}

std::optional<std::filesystem::path>
PlayerWindows::OpenFileDialog(const FileDialogOptions& options) {
    return services_.Files.chooseOpen(frontWindow(), options);
}

std::optional<std::filesystem::path>
PlayerWindows::SaveFileDialog(const FileDialogOptions& options) {
    return services_.Files.chooseSave(frontWindow(), options);
}

// ----- Progress display and cursor -----

void PlayerWindows::StartProgress(StatusBar bar, const std::string& caption) {
    SetScreenCursor(ScreenCursor::Hourglass);
    PanelStatusBar* status = statusBarOf(bar);
    if (!status)
        return;
    status->setPanelText(0, QString::fromStdString(caption));
    status->setProgress(0);
    status->repaint();
}

void PlayerWindows::StepProgress(StatusBar bar, const std::string& caption, int percent) {
    PanelStatusBar* status = statusBarOf(bar);
    if (!status)
        return;
    status->setPanelText(0, QString::fromStdString(caption));
    status->setProgress(std::min(status->progress() + percent, 100));
    status->repaint();
}

void PlayerWindows::EndProgress(StatusBar bar) {
    if (PanelStatusBar* status = statusBarOf(bar)) {
        status->setPanelText(0, "Finished!");
        status->setProgress(100);
        status->repaint();
        paintShownWindow(status->window());
        services_.Pause.pause(state_.ProgressPause);
        status->setPanelText(0, QString());
        status->setProgress(-1);
        status->repaint();
    }
    SetScreenCursor(ScreenCursor::Default);
}

void PlayerWindows::SetScreenCursor(ScreenCursor cursor) {
    // One override cursor at most: the hourglass replaces itself, and the default cursor
    // takes away whatever was set.
    if (cursor == ScreenCursor::Hourglass) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ----- Main window -----

void PlayerWindows::SetStatusText(int panel, const std::string& text) {
    if (MainWindow* main = windows_.Main)
        main->status()->setPanelText(panel, QString::fromStdString(text));
}

std::string PlayerWindows::ApplicationTitle() {
    return applicationTitle_;
}

void PlayerWindows::SetApplicationTitle(const std::string& title) {
    applicationTitle_ = title;
}

void PlayerWindows::SetMainCaption(const std::string& caption) {
    if (MainWindow* main = windows_.Main)
        main->setWindowTitle(QString::fromStdString(caption));
}

void PlayerWindows::RedrawMainWindow() {
    if (MainWindow* main = windows_.Main)
        main->repaint();
}

// ----- Start screen -----

void PlayerWindows::SetStartScreenStatusText(int panel, const std::string& text) {
    if (StartScreen* start = windows_.Start)
        start->status()->setPanelText(panel, QString::fromStdString(text));
}

bool PlayerWindows::IsStartScreenVisible() {
    return windows_.Start && windows_.Start->isVisible();
}

bool PlayerWindows::IsStartScreenCalledBack() {
    return startScreenCalledBack_;
}

void PlayerWindows::SetStartScreenCalledBack(bool calledBack) {
    startScreenCalledBack_ = calledBack;
}

void PlayerWindows::ReloadWelcomePane() {
    if (StartScreen* start = windows_.Start)
        start->pane()->loadPage(start->pane()->page());
}

void PlayerWindows::ShowGameInfo() {
    program_.showGameInfo();
}

// ----- Setting up and entering a game -----

std::string ApplicationTitleOf(const std::string& gameTitle) {
    return gameTitle.empty() ? "Another great VESK adventure!" : gameTitle;
}

void PlayerWindows::SetUpGame(StatusBar bar, int step) {
    // A database that does not open leaves DatabaseOK false, which entering the game reads, and
    // the set-up answers false. Otherwise the captions name the game set up, which may be another
    // than the one installed: a position of another game, or a game handed over.
    if (vesk::SetUpGame(engine_, bar, step))
        SetApplicationTitle(ApplicationTitleOf(ReadGameText(data_, GameTitleText)));
}

void PlayerWindows::EnterGame() {
    program_.enterGame();
}

// ----- Ending -----

void PlayerWindows::CloseProgramAfterFatalError() {
    program_.closeAfterFatalError();
    // The program has ended; a call through its routines is not known to end here.
    std::abort();
}

} // namespace vesk
