#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace vesk {

// The association of game files with the player, per user, as the freedesktop desktops keep
// it: a MIME type for "*.vsk" (matched in any case) and a desktop entry that opens such a file
// with this program. It is a file type, not a menu entry, so the entry is not displayed.

// The MIME type of game files.
inline constexpr const char* GameFileMimeType = "application/x-vsk-auto-file";
// The desktop entry's file name, which the desktop's default for the type names.
inline constexpr const char* PlayerDesktopEntryName = "vesk-player.desktop";

// The MIME package that declares the game files' type.
QString GameFileMimePackage();
// The value of the desktop entry's Exec key: the program's path as one quoted argument,
// escaped by the desktop entry rules (never a shell command line), then the file's "%f".
QString DesktopExecValue(const QString& programPath);
// The whole desktop entry for this program.
QString PlayerDesktopEntry(const QString& programPath);

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path UserDataHome();

// Writes mime/packages/vesk-player.xml and applications/vesk-player.desktop under `dataHome`
// (making the folders) wherever their content differs from what is there; a file that already
// holds it is left untouched. True when a file was written. Throws nothing: a file that cannot
// be written is left as it was and counts as not written.
bool WriteFileAssociation(const std::filesystem::path& dataHome, const QString& programPath);

// Starts a program with an argument list, never through a shell, and does not wait for it.
using ProgramLauncher = std::function<void(const QString& program, const QStringList& arguments)>;

// The desktop's tools that take a written association in: the MIME database of `dataHome` is
// rebuilt, and the player becomes the type's default application.
void UpdateDesktopDatabases(const std::filesystem::path& dataHome, const ProgramLauncher& launch);

// Registers game files with the desktop when the player's start screen is made.
class FileTypeRegistrar {
public:
    virtual ~FileTypeRegistrar() = default;
    // Registers the association; failures (no rights, missing tools) are ignored.
    virtual void registerFileType() = 0;
};

// The desktop's own registration: this program's path under the user's data folder, the
// tools started detached when a file was written.
class DesktopFileTypeRegistrar final : public FileTypeRegistrar {
public:
    void registerFileType() override;
};

} // namespace vesk
