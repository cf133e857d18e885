/*
 * Names the files and folders beside the program, sweeps up what an interrupted write left there,
 * and tells position files apart by name and by content. The refusal of INITIAL.VOP is kept as the
 * text of its FileIdentity in a hidden file of the data folder. MarkInitialPositionRefused writes
 * that text, and IsInitialPositionRefused compares it with the identity the file has now, so a
 * replaced INITIAL.VOP is no longer refused.
 */
#include "positions/PositionFiles.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/TextCase.h"
#include "folder/DataFolder.h"
#include "folder/FileIdentity.h"
#include "positions/StagingFolder.h"

#include <fstream>
#include <optional>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

fs::path InitialPositionPath(const fs::path& appDir) {
    return appDir / "INITIAL.VOP";
}

fs::path SavedGamesFolder(const fs::path& appDir) {
    return appDir / "Saved Games";
}

fs::path MasterFilesFolder(const fs::path& appDir) {
    return appDir / "Master Files";
}

void RemoveLeftoversBesideProgram(const fs::path& appDir) {
    for (const fs::path& folder :
         {appDir, DataFolderPath(appDir), SavedGamesFolder(appDir), MasterFilesFolder(appDir)})
        RemoveStaleTempFiles(folder);
    // Staging folders are made only in the data folder, so they are swept there alone, after the
    // temporary files of all four folders.
    RemoveStaleStagingFolders(DataFolderPath(appDir));
}

namespace {

// The record of a refused first position, in the data folder.
fs::path refusalRecordPath(const fs::path& appDir) {
    return DataFolderPath(appDir) / ".refused-initial-position";
}

} // namespace

void MarkInitialPositionRefused(const fs::path& appDir, const fs::path& refused) {
    std::error_code error;
    // With an error code given, a failed comparison (either file missing, say) also yields false,
    // so nothing is recorded then.
    if (!fs::equivalent(refused, InitialPositionPath(appDir), error))
        return;
    const std::optional<FileIdentity> identity = IdentityOf(InitialPositionPath(appDir));
    if (!identity)
        return;
    std::ofstream record(refusalRecordPath(appDir), std::ios::trunc);
    record << identity->text();
}

bool IsInitialPositionRefused(const fs::path& appDir) {
    const std::optional<FileIdentity> identity = IdentityOf(InitialPositionPath(appDir));
    if (!identity)
        return false;
    std::ifstream record(refusalRecordPath(appDir));
    std::string recorded;
    std::getline(record, recorded);
    return FileIdentity::fromText(recorded) == identity;
}

fs::path GameFilesFolder(const fs::path& appDir) {
    return appDir / "Game Files";
}

bool isInitialPositionName(const fs::path& file) {
    return sameTextIgnoringLatin1Case(file.filename().string(), "INITIAL.VOP");
}

bool hasFileType(const fs::path& file, std::string_view upperCaseExtension) {
    // A plain suffix test on the upper-cased name: "game.vsg" matches ".VSG", but the argument
    // itself must already be upper case to match anything.
    return toUpperText(file.filename().string()).ends_with(upperCaseExtension);
}

bool IsPositionFile(const fs::path& file) {
    std::error_code error;
    // symlink_status keeps a link from passing as its target; a status that could not be read is
    // no regular file either.
    if (!fs::is_regular_file(fs::symlink_status(file, error)))
        return false;
    try {
        TZLBArchive archive;
        if (!archive.OpenArchive(file))
            return false;
        for (int index = 0; index < archive.FileCount(); ++index)
            if (isDatabaseMember(archive.GetFileRecord(index).Name))
                return true;
    } catch (const ArchiveError&) {
    }
    return false;
}

std::string CaptionName(const std::string& fileName) {
    constexpr std::string_view positionType = ".VSG";
    // Case-sensitive, unlike hasFileType: "game.VSG" gives "game", while "game.vsg" is returned
    // whole.
    if (fileName.ends_with(positionType))
        return fileName.substr(0, fileName.size() - positionType.size());
    return fileName;
}

} // namespace vesk
