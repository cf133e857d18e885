#include "positions/GameInstall.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "folder/DataFolder.h"
#include "folder/FileDescriptor.h"
#include "gamedb/GameFileCheck.h"
#include "positions/PositionFiles.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// A private folder under the system's temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vesk-check-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void checkDatabaseMember(TZLBArchive& archive, int index, const fs::path& folder) {
    const std::string fileName = "member.db";
    archive.ExtractFile(folder, index, fileName);
    Database db;
    db.open(folder / fileName);
    CheckGameDatabase(db);
    db.close();
    fs::remove(folder / fileName);
}

// A copy of the source written into a new file beside the target, put in place by commit().
std::unique_ptr<TempFile> stageCopy(const fs::path& source, const fs::path& target) {
    FileDescriptor input = FileDescriptor::open(source, O_RDONLY);
    if (!input.valid())
        throw ArchiveError("Unable to open file (" + source.string() + ")");
    auto copy = std::make_unique<TempFile>(target);
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        ssize_t got = input.readSome(buffer.data(), buffer.size());
        if (got < 0)
            throw ArchiveError("Unable to open file (" + source.string() + ")");
        if (got == 0)
            return copy;
        copy->write(buffer.data(), static_cast<std::size_t>(got));
    }
}

// The name of the waiting replacement database, which installing puts in place.
std::string waitingDatabaseName() {
    return WaitingDatabasePath(fs::path()).filename().string();
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

} // namespace

bool IsInstallableGameFile(const fs::path& path) {
    try {
        TZLBArchive archive;
        archive.CheckCRC = true;
        if (!archive.OpenArchive(path))
            return false;
        ScratchFolder scratch;
        bool hasDatabase = false;
        for (int index = 0; index < archive.FileCount(); ++index) {
            const std::string name = archive.GetFileRecord(index).Name;
            const bool database = isDatabaseMember(name);
            if (database || name == waitingDatabaseName())
                checkDatabaseMember(archive, index, scratch.path());
            hasDatabase = hasDatabase || database;
        }
        return hasDatabase;
    } catch (const std::exception&) {
        return false;
    }
}

bool GameInstaller::InstallGame(const fs::path& path) {
    StoreWindows& windows = c_.Windows;
    const fs::path& appDir = c_.State.AppDir;
    auto fail = [&](const std::string& text) {
        windows.MessageDlg(text, DialogType::Error, DialogButtons::Ok);
        windows.EndProgress(StatusBar::StartScreen);
        windows.SetScreenCursor(ScreenCursor::Default);
        return false;
    };

    windows.SetScreenCursor(ScreenCursor::Hourglass);
    windows.StartProgress(StatusBar::StartScreen, "");
    if (!IsInstallableGameFile(path))
        return fail("Invalid File to Install");

    windows.StepProgress(StatusBar::StartScreen, "Clearing Database...", 10);
    windows.StepProgress(StatusBar::StartScreen, "Installing...", 10);
    // Both copies are written in full before either replaces its file.
    const fs::path initial = InitialPositionPath(appDir);
    const fs::path master = MasterFilesFolder(appDir) / path.filename();
    try {
        std::vector<std::unique_ptr<TempFile>> copies;
        for (const fs::path& target : {initial, master})
            if (!sameFile(path, target))
                copies.push_back(stageCopy(path, target));
        for (const auto& copy : copies)
            copy->commit(true);
    } catch (const ArchiveError&) {
        return fail("Unable to install file\r'" + path.string() + "'");
    }

    c_.Database.CloseGameDatabase();
    windows.StepProgress(StatusBar::StartScreen, "Configuring Welcome...", 10);
    c_.Database.EmptyDataFolder();
    try {
        UnpackGameFile(initial, appDir);
    } catch (const ArchiveError&) {
        // Checked above; what could still fail shows as a database that does not open.
    }
    windows.SetStartScreenStatusText(0, "Game installed");
    ApplyWaitingDatabase(appDir);
    windows.EndProgress(StatusBar::StartScreen);
    windows.SetScreenCursor(ScreenCursor::Default);
    return true;
}

bool GameInstaller::ChooseGameToInstall() {
    StoreWindows& windows = c_.Windows;
    FileDialogOptions options;
    options.Title = "Select a VESK Game file to install";
    options.Filter = "VESK Game Files|*.VSK";
    options.InitialFolder = GameFilesFolder(c_.State.AppDir);
    options.DefaultExtension = "VSK";
    std::optional<fs::path> chosen = windows.OpenFileDialog(options);
    if (!chosen)
        return false;
    windows.ReloadWelcomePane();
    if (hasFileType(*chosen, ".VSG") || isInitialPositionName(*chosen)) {
        windows.MessageDlg("Invalid File to Install", DialogType::Error, DialogButtons::Ok);
        return false;
    }
    return InstallGame(*chosen);
}

void GameInstaller::InstallCommand() {
    StoreWindows& windows = c_.Windows;
    std::error_code error;
    if (fs::exists(InitialPositionPath(c_.State.AppDir), error)) {
        const bool unsaved = windows.IsStartScreenCalledBack() && c_.State.CurrentInfo.Modified;
        const char* question =
            unsaved ? "Current game is not saved and install will overwrite.  Do you wish to "
                      "continue?"
                    : "Install will overwrite current database.  Do you wish to continue?";
        if (windows.MessageDlg(question, DialogType::Confirmation, DialogButtons::YesNo) !=
            DialogResult::Yes)
            return;
    }
    if (ChooseGameToInstall()) {
        windows.ShowGameInfo();
        windows.SetStartScreenCalledBack(false);
    }
}

} // namespace vesk
