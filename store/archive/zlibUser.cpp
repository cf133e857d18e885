/*
 * Packs files into a zlib archive and unpacks archives into a program folder and its data folder.
 * Every packing entry point funnels into packMembers, which sets up one writer, creates the
 * archive, adds the members and closes it, in that order. Unpacking walks the members by index and
 * picks each one's target folder from its name alone. UnpackArchive makes only the INITIAL.VSK
 * split. The game-file variants add renaming of the database member and dropping of hidden and
 * sidecar members on top of it.
 */
#include "archive/zlibUser.h"

#include "dataset/DatabaseFiles.h"
#include "dataset/TextCase.h"
#include "folder/DataFolder.h"

namespace vesk {

namespace fs = std::filesystem;

namespace {

// One fresh writer per archive; the level is set before any member is added, so every member is
// deflated at it.
void packMembers(const std::vector<ArchiveSource>& members, const fs::path& archive,
                 TFileCompressionLevel level) {
    TZLBArchive writer;
    writer.CompressionLevel = level;
    writer.CreateArchive(archive, true);
    writer.AddFiles(members);
    writer.CloseArchive();
}

// Compared with case, so only the exact "INITIAL.VSK" goes beside the program; "initial.vsk" lands
// in the data folder like any other member.
bool besideProgram(const std::string& memberName) {
    return memberName == "INITIAL.VSK";
}

} // namespace

void PackFileList(const std::vector<fs::path>& files, const fs::path& archive,
                  TFileCompressionLevel level) {
    // Each path becomes an ArchiveSource in turn, so the list's order is the members' order.
    packMembers(std::vector<ArchiveSource>(files.begin(), files.end()), archive, level);
}

void PackFiles(const ArchiveSource& first, const ArchiveSource& second, const ArchiveSource& third,
               const fs::path& archive) {
    std::vector<ArchiveSource> members{first};
    // The error_code overload means a missing second or third file, or one whose status cannot be
    // read, is simply left out instead of throwing; first is added unchecked.
    for (const ArchiveSource& optional : {second, third}) {
        std::error_code ec;
        if (fs::is_regular_file(optional.File, ec))
            members.push_back(optional);
    }
    packMembers(members, archive, TFileCompressionLevel::fcMaximum);
}

void UnpackArchive(const fs::path& archive, const fs::path& base, const fs::path& subfolder) {
    TZLBArchive reader;
    reader.OpenArchive(archive);
    // Computed once; every member except INITIAL.VSK is extracted here.
    const fs::path dataFolder = base / subfolder;
    for (int index = 0; index < reader.FileCount(); ++index)
        reader.ExtractFile(besideProgram(reader.GetFileRecord(index).Name) ? base : dataFolder,
                           index);
    reader.CloseArchive();
}

bool isDatabaseMember(const std::string& memberName) {
    // Matches the lower-case name in any Latin-1 case, so the stored "vesk.XML" counts too.
    return sameTextIgnoringLatin1Case(memberName, "vesk.xml");
}

namespace {

// A member that must not land in the data folder: a hidden entry, or a sidecar file of the
// database (a journal or log would be played back into it).
bool keptOutOfDataFolder(const std::string& memberName, const std::string& databaseName) {
    return memberName.starts_with(".") || IsDatabaseSidecarName(memberName, databaseName);
}

} // namespace

void UnpackGameFile(const fs::path& archive, const fs::path& appDir) {
    TZLBArchive reader;
    reader.OpenArchive(archive);
    UnpackGameFile(reader, appDir);
    reader.CloseArchive();
}

void UnpackGameFile(TZLBArchive& reader, const fs::path& appDir) {
    UnpackGameFileTo(reader, DataFolderPath(appDir), appDir);
}

void UnpackGameFileTo(TZLBArchive& reader, const fs::path& dataFolder,
                      const fs::path& programFolder) {
    // Only the file name of the database path built on an empty folder is kept; it names the
    // extracted database member and is the prefix that sidecar members are recognised by.
    const std::string databaseName = GameDatabasePath(fs::path()).filename().string();
    for (int index = 0; index < reader.FileCount(); ++index) {
        const std::string name = reader.GetFileRecord(index).Name;
        // Order matters: INITIAL.VSK first, then the database member (renamed), then the hidden
        // and sidecar filter; "vesk.xml-wal" fails the database test and is dropped by the filter.
        if (besideProgram(name))
            reader.ExtractFile(programFolder, index);
        else if (isDatabaseMember(name))
            reader.ExtractFile(dataFolder, index, databaseName);
        else if (!keptOutOfDataFolder(name, databaseName))
            reader.ExtractFile(dataFolder, index);
    }
}

} // namespace vesk
