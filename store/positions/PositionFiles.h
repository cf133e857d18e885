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

// Removes the temporary files that a player killed while writing left beside the program, in
// PData, Saved Games and Master Files (RemoveStaleTempFiles); the data folder must be this
// player's own (DataFolderLock).
void RemoveStaleTempFilesBesideProgram(const std::filesystem::path& appDir);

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
