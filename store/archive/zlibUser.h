#pragma once

#include "archive/ArchiveFormat.h"
#include "archive/ZLIBArchive.h"

#include <filesystem>
#include <vector>

namespace vesk {

// Writes a new archive at `archive` holding the files in order, deflated at `level`. A file
// already at that path is replaced only once the new archive is complete, so a failure leaves
// it untouched. No files: nothing is written. Throws ArchiveError (see TZLBArchive::AddFiles).
void PackFileList(const std::vector<std::filesystem::path>& files,
                  const std::filesystem::path& archive,
                  TFileCompressionLevel level = TFileCompressionLevel::fcMaximum);

// Packs a game position: a new archive at `archive`, at maximum compression, holding `first`
// and, when they are existing plain files, `second` and `third`, each under its member name
// (by default its file name), so the three member names must differ. Replaces a file at that
// path as PackFileList does. Throws ArchiveError; `first` missing is a failure.
void PackFiles(const ArchiveSource& first, const ArchiveSource& second, const ArchiveSource& third,
               const std::filesystem::path& archive);

// Extracts every member of the archive into base / subfolder, except a member named exactly
// "INITIAL.VSK", which goes into base itself. Each file is replaced only once its member was
// extracted whole. Throws ArchiveError at the first failure; members extracted before it stay.
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& base,
                   const std::filesystem::path& subfolder);

// The name of the game database member as positions store it; on disk the database is always
// PData/vesk.xml.
inline constexpr const char* DatabaseMemberName = "vesk.XML";

// Whether a member holds the game database: its name is "vesk.xml" in any case.
bool isDatabaseMember(const std::string& memberName);

// Unpacks a game file or saved position as loading and installing do: UnpackArchive into the
// data folder of `appDir` (a member "INITIAL.VSK" into `appDir`), except that the database
// member is written as vesk.xml, and that members whose names begin with "." or name a file of
// the database engine beside it ("vesk.xml-journal" and the like, in any case) are skipped:
// the folder's hidden entries (its lock) stay as they are, and nothing is played back into
// the database when it opens. Throws ArchiveError like UnpackArchive.
void UnpackGameFile(const std::filesystem::path& archive, const std::filesystem::path& appDir);
// The same from an archive already open, which stays open; it is read through the open file, so
// it unpacks whole even when its file was deleted since it was opened.
void UnpackGameFile(TZLBArchive& archive, const std::filesystem::path& appDir);
// The same into the folders given: `dataFolder` for the data folder's files, `programFolder`
// for a member "INITIAL.VSK".
void UnpackGameFileTo(TZLBArchive& archive, const std::filesystem::path& dataFolder,
                      const std::filesystem::path& programFolder);

} // namespace vesk
