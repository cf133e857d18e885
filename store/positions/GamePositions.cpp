#include "positions/GamePositions.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/DatabaseError.h"
#include "dataset/TextCase.h"
#include "folder/DataFolder.h"
#include "positions/PositionFiles.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// Save As cuts a longer name to this many characters before it adds ".VSG".
constexpr std::size_t savedNameLength = 250;

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every byte but a continuation byte begins a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

void showError(StoreWindows& windows, const std::string& text) {
    windows.MessageDlg(text, DialogType::Error, DialogButtons::Ok);
}

// Whether the file is there and the user may not write it. Replacing it would need only the
// folder's write permission, so it is asked of the file itself.
bool isWriteProtected(const fs::path& file) {
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool readsAsUntitled(const Value& path) {
    return path.isNull() || path.asString().empty() || path.asString() == UntitledPosition;
}

// The message when a save failed: "Unable to save file" and the position file; then, when the
// system named its error, that error's text ("Permission denied").
std::string saveFailedText(const fs::path& file, const std::error_code& systemError) {
    std::string text = "Unable to save file\r'" + file.string() + "'";
    if (systemError)
        text += "\r" + systemError.message();
    return text;
}

} // namespace

void WriteSavedPositionPath(TSKELDM& dm, const Value& path) {
    Table& comments = dm.tblComment;
    if (!comments.locate("CNum;CType", {2, 99}))
        return;
    const Value current = comments.field("CText");
    if (current == path || (readsAsUntitled(current) && readsAsUntitled(path)))
        return;
    comments.edit();
    comments.setField("CText", path);
    comments.post();
}

bool GamePositions::SavePosition(const fs::path& path, bool showProgress) {
    StoreWindows& windows = c_.Windows;
    // A position in the data folder would be deleted by the next load or new game.
    std::error_code error;
    if (!fs::is_directory(path.parent_path(), error) || IsInDataFolder(path, c_.State.AppDir)) {
        showError(windows, "Invalid path - unable to save file\r'" + path.string() + "'");
        if (showProgress)
            windows.EndProgress(StatusBar::Main);
        return false;
    }

    windows.RedrawMainWindow();
    if (showProgress)
        windows.StepProgress(StatusBar::Main, "Initialising...", 10);
    windows.SetScreenCursor(ScreenCursor::Hourglass);

    // The position records where it was saved, in comment row (2, 99).
    Table& comments = c_.Data.tblComment;
    std::optional<Value> previousPath;
    if (comments.locate("CNum;CType", {2, 99})) {
        previousPath = comments.field("CText");
        WriteSavedPositionPath(c_.Data, path.string());
    }
    const std::string helpFile =
        comments.locate("CNum;CType", {6, 99}) ? comments.field("CText").asString() : "";

    c_.Database.CloseGameDatabase();
    // What a save cut short there left behind goes now.
    RemoveStaleTempFiles(path.parent_path());
    std::error_code failure;
    const bool saved = packPosition(path, helpFile, failure);
    if (showProgress)
        windows.StepProgress(StatusBar::Main, "Completing...", 70);
    if (saved) {
        TCurrentInfo& info = c_.State.CurrentInfo;
        info.Modified = false;
        info.FileName = path.filename().string();
        info.Folder = path.parent_path();
        windows.SetStatusText(0, "Project saved");
        windows.SetMainCaption(windows.ApplicationTitle() + " - " + CaptionName(info.FileName));
    }

    c_.Database.OpenGameDatabase();
    if (!saved && previousPath && c_.State.DatabaseOK)
        restoreSavedPositionPath(*previousPath);
    if (showProgress)
        windows.EndProgress(StatusBar::Main);
    windows.SetScreenCursor(ScreenCursor::Default);
    if (!saved)
        showError(windows, saveFailedText(path, failure));
    // Play cannot go on over a closed game.
    if (!c_.State.DatabaseOK)
        c_.Database.FatalDataError(ReopenFailedText);
    return saved;
}

void GamePositions::restoreSavedPositionPath(const Value& path) {
    // Best effort: the failed save is reported all the same.
    try {
        WriteSavedPositionPath(c_.Data, path);
    } catch (const DatabaseError&) {
        if (c_.Data.tblComment.state() == Table::State::Edit)
            c_.Data.tblComment.cancel();
    }
}

bool GamePositions::packPosition(const fs::path& path, const std::string& helpFile,
                                 std::error_code& failure) {
    const fs::path& appDir = c_.State.AppDir;
    const fs::path initial = InitialPositionPath(appDir);
    // The help file goes in only when it is one file directly in the data folder whose name
    // is not taken by another member. Games made where file names ignore case may name it in
    // another case than the file has: it is found ignoring case and goes in under its own name.
    ArchiveSource help{fs::path()};
    if (isPlainMemberName(helpFile) && !isDatabaseMember(helpFile) &&
        !sameTextIgnoringLatin1Case(helpFile, initial.filename().string()))
        help = ArchiveSource(FindDataFile(appDir, helpFile));
    try {
        PackFiles({GameDatabasePath(appDir), DatabaseMemberName}, help, initial, path);
        // Saved only when the new archive is there and opens.
        TZLBArchive written;
        return written.OpenArchive(path);
    } catch (const ArchiveError& error) {
        failure = error.systemError();
        return false;
    }
}

bool GamePositions::Save() {
    const TCurrentInfo& info = c_.State.CurrentInfo;
    if (info.FileName == UntitledPosition || info.Folder.empty())
        return SavePositionAs();
    const fs::path file = info.Folder / info.FileName;
    std::error_code error;
    const bool gone = !fs::exists(fs::symlink_status(file, error));
    if (!gone && (!IsPositionFile(file) || isWriteProtected(file)))
        return SavePositionAs();
    c_.Windows.StartProgress(StatusBar::Main, "Save Project");
    return SavePosition(file, true);
}

bool GamePositions::SavePositionAs() {
    StoreWindows& windows = c_.Windows;
    for (;;) {
        const TCurrentInfo& info = c_.State.CurrentInfo;
        FileDialogOptions options;
        options.Filter = "VESK Saved Game Files|*.VSG";
        options.FileName = info.FileName;
        options.InitialFolder =
            info.Folder.empty() ? SavedGamesFolder(c_.State.AppDir) : info.Folder;
        std::optional<fs::path> chosen = windows.SaveFileDialog(options);
        if (!chosen)
            return false;

        const std::string name = toUpperText(chosen->filename().string());
        if (name == "INITIAL.VOP") {
            showError(windows, "Invalid File Name");
            continue;
        }
        if (name == "UNTITLED") {
            showError(windows, "Call it something other than Untitled");
            continue;
        }
        fs::path file = *chosen;
        if (!name.ends_with(".VSG"))
            file = chosen->parent_path() / (firstCharacters(name, savedNameLength) + ".VSG");
        // The dialog asked only whether to replace it.
        if (isWriteProtected(file)) {
            showError(windows, "'" + file.string() + "' is write-protected");
            continue;
        }
        // The name and folder change only with a save that succeeds.
        windows.StartProgress(StatusBar::Main, "Save Game Position");
        return SavePosition(file, true);
    }
}

bool GamePositions::ConfirmSave() {
    // Without a game database there is no game to save, whatever the flag says.
    std::error_code error;
    if (!c_.State.CurrentInfo.Modified || !fs::exists(GameDatabasePath(c_.State.AppDir), error))
        return true;
    switch (c_.Windows.MessageDlg("Current game is not saved.  Save now?", DialogType::Confirmation,
                                  DialogButtons::YesNoCancel)) {
    case DialogResult::Yes:
        return SavePositionAs();
    case DialogResult::No:
        return true;
    case DialogResult::Ok:
    case DialogResult::Cancel:
        break;
    }
    return false;
}

} // namespace vesk
