#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <sys/types.h>

namespace vesk {

// The folder of one bus: every live peer of the bus listens on a socket of its own there, and a
// text goes to every socket in it but the sender's own. It is per user:
// $XDG_RUNTIME_DIR/ssSimpleIPC/<folder name>/ or, without that variable,
// ssSimpleIPC-<uid>/<folder name>/ in the system's temporary folder, where the folder name is
// short and stands for the IPC name (see BusFolderName). A player and its constructor meet on
// the bus of the player's folder (see PlayerBusName), so that each player of a user hears only
// what is meant for its own folder.

// The longest path a local socket can be bound to: sun_path's 108 bytes less the closing NUL.
inline constexpr int MaxSocketPathBytes = 107;

// The IPC name of the bus of a player's folder: `ipcName`, "-" and the first 16 hexadecimal
// digits (lower case) of the SHA-256 of the folder's path made absolute, with its symbolic links
// resolved and without "." and ".." (as realpath(3) gives it for a folder that exists), in the
// file system's bytes.
QString PlayerBusName(const QString& ipcName, const std::filesystem::path& playerFolder);

// The name of the folder of the bus of `ipcName`: the first 16 hexadecimal digits (lower case)
// of the SHA-256 of the IPC name's UTF-8 bytes. Any IPC name gives a name of 16 characters
// that is safe in a path, so that a socket path in the folder stays short: it fits a local
// socket's path below a runtime folder of up to 56 bytes.
QString BusFolderName(const QString& ipcName);

// The bus folder of `ipcName` for the user `uid`, from the environment as it is now; empty
// when no folder can be named (an empty IPC name, or an XDG_RUNTIME_DIR that is not an absolute
// path).
QString BusFolderPath(const QString& ipcName, uid_t uid);

// Makes the bus folder and the per-user folder above it where they are missing, with mode
// 0700, and checks each of them: a real folder (not a link) owned by `owner`, its mode then
// set to 0700. False, with `why` saying so, when a folder cannot be made or is not such a
// folder; the IPC must then stay off.
bool PrepareBusFolder(const QString& folder, uid_t owner, QString& why);

// The longest name NewSocketName gives: a process id of up to 7 digits.
inline constexpr int MaxSocketNameBytes = 21;

// The name of a new socket of this process in a bus folder: "<pid>-<random>.sock", the random
// part 8 hexadecimal digits.
QString NewSocketName();

// Why no socket can be bound in the bus folder: the path of its longest socket name would not
// fit a local socket's path. Empty when it fits.
QString BusFolderTooLong(const QString& folder);

// The sockets in a bus folder (full paths, in name order): the entries named "*.sock" that are
// sockets, links not followed.
QStringList BusSockets(const QString& folder);

} // namespace vesk
