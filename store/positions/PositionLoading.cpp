// Loading positions: the position is unpacked and checked in a staging folder beside the game
// in progress, which it replaces only once it has passed.
#include "archive/ArchiveError.h"
#include "archive/ZLIBArchive.h"
#include "dataset/DatabaseError.h"
#include "folder/DataFolder.h"
#include "positions/GamePositions.h"
#include "positions/OpenFileOptions.h"
#include "positions/PositionFiles.h"
#include "positions/StagingFolder.h"

#include <optional>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

GamePositions::Staged GamePositions::stagePosition(const fs::path& path, const Value& recordedPath,
                                                   StatusBar bar) {
    StoreWindows& windows = c_.Windows;
    const fs::path data = DataFolderPath(c_.State.AppDir);
    Staged staged;
    const auto refuse = [&staged](const std::error_code& systemError) {
        staged.folder.reset();
        staged.systemFailure = static_cast<bool>(systemError);
    };
    windows.StepProgress(bar, "Expanding Database...", 5);
    try {
        TZLBArchive position;
        position.OpenArchive(path);
        std::error_code ignored;
        fs::create_directories(data, ignored);
        staged.folder = std::make_unique<StagingFolder>(data);
        staged.folder->unpack(position);
    } catch (const ArchiveError& failure) {
        refuse(failure.systemError());
    } catch (const std::system_error& failure) {
        refuse(failure.code());
    }
    windows.StepProgress(bar, "Verifying content...", 5);
    if (!staged.folder)
        return staged;
    // Both databases must open as the game will be opened, since a waiting one takes the other's
    // place; each records the position it was loaded from.
    const auto recordPath = [&recordedPath](TSKELDM& dm) {
        WriteSavedPositionPath(dm, recordedPath);
    };
    try {
        std::error_code error;
        if (!fs::exists(staged.folder->databaseFile(), error))
            throw DatabaseError("The position holds no game database");
        OpenGameFile(staged.folder->databaseFile(), recordPath);
        if (fs::exists(staged.folder->waitingDatabaseFile(), error))
            OpenGameFile(staged.folder->waitingDatabaseFile(), recordPath);
    } catch (const DatabaseError& failure) {
        refuse(failure.systemError());
    } catch (const std::exception&) {
        refuse({});
    }
    return staged;
}

bool GamePositions::LoadPosition(const fs::path& path, StatusBar bar) {
    StoreWindows& windows = c_.Windows;
    const fs::path& appDir = c_.State.AppDir;
    const bool initial = isInitialPositionName(path);
    const auto abort = [&](const std::string& warning) {
        windows.MessageDlg(warning, DialogType::Warning, DialogButtons::Ok);
        if (windows.IsStartScreenVisible())
            windows.SetStartScreenStatusText(0, "Load aborted");
        else
            windows.SetStatusText(0, "Load aborted");
        windows.EndProgress(bar);
        return false;
    };

    windows.RedrawMainWindow();
    windows.StepProgress(bar, "Loading VESK game position...", 10);
    std::error_code error;
    if (!fs::exists(path, error)) {
        if (initial)
            c_.Database.FatalDataError(InitialPositionMissingText);
        return abort("Load aborted - unable to locate file " + path.string());
    }

    // The game may name any file as its position; the position is the file loaded, by its full
    // path, so that one named from the working folder has its folder too.
    fs::path loaded = initial ? path : fs::absolute(path, error).lexically_normal();
    if (loaded.empty())
        loaded = path;

    // Until the position has passed, the game in progress is left as it is.
    Staged staged =
        stagePosition(path, initial ? Value(UntitledPosition) : Value(loaded.string()), bar);
    if (!staged.folder) {
        if (initial) {
            // The next start offers no new game on it.
            if (!staged.systemFailure)
                MarkInitialPositionRefused(appDir, path);
            c_.Database.FatalDataError(InitialPositionInvalidText);
        }
        return abort("Load aborted - unable to load Source Database into Current Database.");
    }
    c_.Database.EmptyDataFolder();
    c_.State.DatabaseOK = false;
    bool moved = true;
    try {
        staged.folder->moveInto(DataFolderPath(appDir), appDir);
    } catch (const fs::filesystem_error&) {
        moved = false;
    }
    staged.folder.reset();
    // The set-up opens the game as the check did, without checking the same file again.
    if (moved)
        c_.Database.FileChecked(GameDatabasePath(appDir));
    windows.StepProgress(bar, "Initialising...", 5);
    if (moved)
        windows.SetUpGame(bar, 5);
    if (!moved || !c_.State.DatabaseOK) {
        // The position passed, but the system failed to put it in place: the game before is gone.
        if (initial)
            c_.Database.FatalDataError(InitialPositionInvalidText);
        windows.MessageDlg("Load aborted - unable to load Source Database into Current "
                           "Database.\rAttempting to restore to the Initial Database...",
                           DialogType::Warning, DialogButtons::Ok);
        return LoadPosition(InitialPositionPath(appDir), bar);
    }
    TCurrentInfo& info = c_.State.CurrentInfo;
    info.FileName = initial ? UntitledPosition : loaded.filename().string();
    info.Folder = loaded.parent_path();
    windows.SetStatusText(0, windows.IsStartScreenVisible() ? "" : "Project loaded");
    if (initial) {
        windows.SetMainCaption(windows.ApplicationTitle() + " - Untitled");
        info.Folder /= "Saved Games";
    } else {
        windows.SetMainCaption(windows.ApplicationTitle() + " - " +
                               CaptionName(path.filename().string()));
    }
    windows.EndProgress(bar);
    return true;
}

void GamePositions::RestoreInitialPosition() {
    StoreWindows& windows = c_.Windows;
    windows.StartProgress(StatusBar::Main, "Restoring initial position...");
    LoadPosition(InitialPositionPath(c_.State.AppDir), StatusBar::Main);
    c_.State.CurrentInfo.FileName = UntitledPosition;
    windows.SetStatusText(0, "Initial position loaded");
    windows.EnterGame();
}

bool GamePositions::OpenPositionDialog(StatusBar where) {
    StoreWindows& windows = c_.Windows;
    std::optional<fs::path> chosen =
        windows.OpenFileDialog(OpenFileOptions("Select a game position to open", "Saved VESK Games",
                                               "VSG", SavedGamesFolder(c_.State.AppDir)));
    if (!chosen)
        return false;
    if (hasFileType(*chosen, ".VSK")) {
        windows.MessageDlg("Invalid File to Open", DialogType::Error, DialogButtons::Ok);
        return false;
    }
    windows.StartProgress(where,
                          where == StatusBar::Main ? "Open Game Position" : "Loading data...");
    return LoadPosition(*chosen, where);
}

} // namespace vesk
