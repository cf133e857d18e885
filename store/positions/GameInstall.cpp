/*
 * Installs a game file from the start screen in stages. InstallCommand asks before overwriting,
 * ChooseGameToInstall asks for a file and refuses unsuitable names, and InstallGame does the work.
 * The StagedGame constructor checks everything first. Only then are the first position replaced,
 * the database closed, the data folder emptied and the checked files moved in. Each InstallRefused
 * ends in `fail`, so the message, progress bar and cursor are always handled the same way.
 */
#include "positions/GameInstall.h"

#include "folder/DataFolder.h"
#include "positions/InstallStaging.h"
#include "positions/OpenFileOptions.h"
#include "positions/PositionFiles.h"

#include <optional>
#include <string>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

bool GameInstaller::InstallGame(const fs::path& path) {
    StoreWindows& windows = c_.Windows;
    // Shows the message, ends the progress display, restores the cursor and returns false, leaving
    // the start screen usable after any refusal.
    auto fail = [&](const std::string& text) {
        windows.MessageDlg(text, DialogType::Error, DialogButtons::Ok);
        windows.EndProgress(StatusBar::StartScreen);
        windows.SetScreenCursor(ScreenCursor::Default);
        return false;
    };

    windows.SetScreenCursor(ScreenCursor::Hourglass);
    windows.StartProgress(StatusBar::StartScreen, "");
    try {
        // All checking happens here; a throw from this line has replaced nothing.
        StagedGame staged(path, c_.State.AppDir);
        windows.StepProgress(StatusBar::StartScreen, "Clearing Database...", 10);
        windows.StepProgress(StatusBar::StartScreen, "Installing...", 10);
        staged.replaceFirstPosition();
        // Closed before the data folder is emptied beneath it.
        c_.Database.CloseGameDatabase();
        windows.StepProgress(StatusBar::StartScreen, "Configuring Welcome...", 10);
        c_.Database.EmptyDataFolder();
        try {
            staged.moveIntoDataFolder();
        } catch (const InstallRefused&) {
            // The game before is gone and the new one is in part there: the data folder is left
            // empty, so that no game can be continued and a new one plays the game installed.
            c_.Database.EmptyDataFolder();
            throw;
        }
    } catch (const InstallRefused& refused) {
        return fail(refused.what());
    }
    // Reached only when no InstallRefused was thrown.
    windows.SetStartScreenStatusText(0, "Game installed");
    ApplyWaitingDatabase(c_.State.AppDir);
    windows.EndProgress(StatusBar::StartScreen);
    windows.SetScreenCursor(ScreenCursor::Default);
    return true;
}

bool GameInstaller::ChooseGameToInstall() {
    StoreWindows& windows = c_.Windows;
    std::optional<fs::path> chosen = windows.OpenFileDialog(
        OpenFileOptions("Select a VESK Game file to install", "VESK Game Files", "VSK",
                        GameFilesFolder(c_.State.AppDir)));
    if (!chosen)
        return false;
    windows.ReloadWelcomePane();
    // A saved position (.VSG) or a file with the first position's name is refused before anything
    // is touched.
    if (hasFileType(*chosen, ".VSG") || isInitialPositionName(*chosen)) {
        windows.MessageDlg("Invalid File to Install", DialogType::Error, DialogButtons::Ok);
        return false;
    }
    return InstallGame(*chosen);
}

bool GameInstaller::InstallCommand() {
    StoreWindows& windows = c_.Windows;
    std::error_code error;
    // With the error_code form, a failing check counts as no installed game, so no question is
    // asked.
    if (fs::exists(InitialPositionPath(c_.State.AppDir), error)) {
        // The stronger warning applies only when called back from a running game that has changes.
        const bool unsaved = windows.IsStartScreenCalledBack() && c_.State.CurrentInfo.Modified;
        const char* question =
            unsaved ? "Current game is not saved and install will overwrite.  Do you wish to "
                      "continue?"
                    : "Install will overwrite current database.  Do you wish to continue?";
        if (windows.MessageDlg(question, DialogType::Confirmation, DialogButtons::YesNo) !=
            DialogResult::Yes)
            return false;
    }
    if (!ChooseGameToInstall())
        return false;
    windows.ShowGameInfo();
    windows.SetStartScreenCalledBack(false);
    return true;
}

} // namespace vesk
