#include "gamedb/GameDatabase.h"

#include "dataset/DatabaseError.h"
#include "folder/DataFolder.h"
#include "gamedb/GameFileCheck.h"
#include "gamedb/GameUpgrade.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vesk {

namespace fs = std::filesystem;

namespace {

void buildItemNames(TSKELDM& dm) {
    Transaction transaction(dm.SkeletonDB);
    if (!dm.SkeletonDB.tableExists(dm.tblItemNames.tableName()))
        dm.CreateItemNamesTable();
    dm.tblItemNames.open();
    dm.RebuildItemNames();
    transaction.commit();
}

} // namespace

void OpenGameData(TSKELDM& dm, bool checkFile) {
    dm.Connect();
    if (checkFile)
        CheckGameDatabase(dm.SkeletonDB);
    dm.OpenDataSets();
    buildItemNames(dm);
    UpgradeGameRows(dm);
}

void OpenGameFile(const fs::path& file, const std::function<void(TSKELDM&)>& whileOpen) {
    TSKELDM dm;
    dm.DatabaseFile = file;
    dm.Connect();
    // Its writes need not wait for the disk: the file is as durable as the unpacked file it is.
    dm.SkeletonDB.execScript("PRAGMA synchronous=OFF");
    OpenGameData(dm);
    if (whileOpen)
        whileOpen(dm);
    dm.Disconnect();
}

void GameDatabase::OpenGameDatabase() {
    state_.DatabaseOK = false;
    std::optional<FileIdentity> checked;
    checked.swap(checkedFile_);
    try {
        if (DatabaseIsWaiting(state_.AppDir)) {
            dm_.Disconnect();
            // When it cannot be put in place, the current game is opened as it is.
            ApplyWaitingDatabase(state_.AppDir);
        }
        // A file that was open already may have changed since it was checked.
        const bool passed = checked && !dm_.Connected() && IdentityOf(dm_.DatabaseFile) == checked;
        OpenGameData(dm_, !passed);
        state_.DatabaseOK = true;
    } catch (const std::exception&) {
        // The callers learn the outcome from DatabaseOK alone.
    }
}

void GameDatabase::FileChecked(const fs::path& file) {
    checkedFile_ = IdentityOf(file);
}

void GameDatabase::CloseGameDatabase() {
    try {
        dm_.Disconnect();
    } catch (const DatabaseError&) {
        if (ending_)
            return;
        FatalDataError(CloseFailedText);
    }
}

void GameDatabase::EmptyDataFolder() {
    CloseGameDatabase();
    // The game is gone: there is nothing left that closing could offer to save.
    state_.CurrentInfo.Modified = false;
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(DataFolderPath(state_.AppDir), error), end; !error && it != end;
         it.increment(error))
        if (!it->path().filename().string().starts_with("."))
            entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries)
        // unlink() removes files and links (never what a link points to) and refuses folders.
        if (::unlink(entry.c_str()) != 0)
            windows_.ShowMessage(entry.string());
}

void GameDatabase::FatalDataError(const std::string& message) {
    if (!ending_) {
        ending_ = true;
        windows_.MessageDlg(message, DialogType::Error, DialogButtons::Ok);
    }
    windows_.CloseProgramAfterFatalError();
    // It never returns; should it, the program ends here all the same.
    std::abort();
}

} // namespace vesk
