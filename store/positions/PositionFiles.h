#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk {

// The name of a position that has never been saved.
inline constexpr const char* UntitledPosition = "Untitled";

// The installed game's first position, beside the program.
std::filesystem::path InitialPositionPath(const std::filesystem::path& appDir);
// The folders beside the program: saved positions, copies of installed game files, and where
// the install dialog starts.
std::filesystem::path SavedGamesFolder(const std::filesystem::path& appDir);
std::filesystem::path MasterFilesFolder(const std::filesystem::path& appDir);
std::filesystem::path GameFilesFolder(const std::filesystem::path& appDir);

// Removes what a player killed while it wrote left behind: its temporary files beside the
// program, in PData, Saved Games and Master Files (RemoveStaleTempFiles), and its staging
// folders in PData (RemoveStaleStagingFolders). The data folder must be this player's own
// (DataFolderLock).
void RemoveLeftoversBesideProgram(const std::filesystem::path& appDir);

// Records that the installed game's first position was refused: it is no position, or its game
// database does not open. Until INITIAL.VOP is another file (installed anew, or replaced by
// hand), IsInitialPositionRefused answers true, so that no new game is offered on it. Nothing is
// recorded when `refused` is not INITIAL.VOP itself (a copy of it elsewhere). The record is a
// hidden file of the data folder; failures to write it are ignored.
void MarkInitialPositionRefused(const std::filesystem::path& appDir,
                                const std::filesystem::path& refused);
// Whether INITIAL.VOP is the very file that was refused (the same file, of the same size and
// time of change).
bool IsInitialPositionRefused(const std::filesystem::path& appDir);

// The file-type tests of positions and game files, made on the upper-cased file name: whether
// it is "INITIAL.VOP", and whether it ends with an extension such as ".VSG" or ".VSK".
bool isInitialPositionName(const std::filesystem::path& file);
bool hasFileType(const std::filesystem::path& file, std::string_view upperCaseExtension);

// Whether the file is a position file: a plain file (not a link) that opens as an archive and
// holds a game database member.
bool IsPositionFile(const std::filesystem::path& file);

// How the main window's caption names a position file: its name without a final ".VSG", which
// is cut only when written exactly so.
std::string CaptionName(const std::string& fileName);

} // namespace vesk
