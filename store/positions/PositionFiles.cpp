#include "positions/PositionFiles.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/TextCase.h"
#include "folder/DataFolder.h"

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

void RemoveStaleTempFilesBesideProgram(const fs::path& appDir) {
    for (const fs::path& folder :
         {appDir, DataFolderPath(appDir), SavedGamesFolder(appDir), MasterFilesFolder(appDir)})
        RemoveStaleTempFiles(folder);
}

fs::path GameFilesFolder(const fs::path& appDir) {
    return appDir / "Game Files";
}

bool isInitialPositionName(const fs::path& file) {
    return sameTextIgnoringLatin1Case(file.filename().string(), "INITIAL.VOP");
}

bool hasFileType(const fs::path& file, std::string_view upperCaseExtension) {
    return toUpperText(file.filename().string()).ends_with(upperCaseExtension);
}

bool IsPositionFile(const fs::path& file) {
    std::error_code error;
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
    if (fileName.ends_with(positionType))
        return fileName.substr(0, fileName.size() - positionType.size());
    return fileName;
}

} // namespace vesk
