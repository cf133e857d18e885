/*
 * Names, makes and lists the per-user folder where the peers of a bus keep their local sockets.
 * Names come from SHA-256 digests, so any IPC name or player folder gives a short component that
 * is safe in a path. PrepareBusFolder must succeed on the path from BusFolderPath before sockets
 * are bound there. BusFolderTooLong checks that NewSocketName's names fit, and BusSockets lists
 * the peers to send to.
 */
#include "ipc/BusFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

namespace {

// Read, write and search for the owner only.
constexpr mode_t busFolderMode = 0700;

// The first 16 hex digits of the bytes' SHA-256: a short name that tells them apart.
QString shortDigest(const QByteArray& bytes) {
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // Eight digest bytes, written as 16 lower-case hex digits.
    return QString::fromLatin1(digest.toHex().left(16));
}

// Makes one folder of the bus's path when missing and checks it; see PrepareBusFolder.
bool prepareOne(const QString& folder, uid_t owner, QString& why) {
    const QByteArray path = QFile::encodeName(folder);
    // An existing entry is not an error here; the checks below decide whether it will do.
    if (mkdir(path.constData(), busFolderMode) != 0 && errno != EEXIST) {
        why = QString("cannot make %1: %2").arg(folder, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Opened without following a link, then checked and tightened through the open folder, so
    // that what is checked is what is changed.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // With O_NOFOLLOW a link fails with ELOOP, and with O_DIRECTORY a non-folder fails with
        // ENOTDIR; both are reported as not a folder.
        why = errno == ELOOP || errno == ENOTDIR
                  ? QString("%1 is not a folder").arg(folder)
                  : QString("cannot open %1: %2")
                        .arg(folder, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    if (!ok)
        why = QString("%1 is not a folder").arg(folder);
    else if (info.st_uid != owner) {
        why = QString("%1 belongs to another user").arg(folder);
        ok = false;
    } else if ((info.st_mode & 07777) != busFolderMode && fchmod(fd, busFolderMode) != 0) {
        why =
            QString("cannot restrict %1: %2").arg(folder, QString::fromLocal8Bit(strerror(errno)));
        ok = false;
    }
    // The folder is closed on every path, whether the checks passed or not.
    close(fd);
    return ok;
}

} // namespace

QString PlayerBusName(const QString& ipcName, const std::filesystem::path& playerFolder) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(playerFolder, error);
    // weakly_canonical can fail when the path cannot be examined. The fallback still gives an
    // absolute, normalised path, though links in it stay unresolved.
    if (error)
        resolved = std::filesystem::absolute(playerFolder, error).lexically_normal();
    return ipcName + '-' + shortDigest(QByteArray::fromStdString(resolved.native()));
}

QString BusFolderName(const QString& ipcName) {
    return shortDigest(ipcName.toUtf8());
}

QString BusFolderPath(const QString& ipcName, uid_t uid) {
    if (ipcName.isEmpty())
        return {};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        // A relative runtime folder gives an empty path, which PrepareBusFolder refuses, rather
        // than sockets placed relative to the working folder.
        if (!QDir::isAbsolutePath(runtime))
            return {};
        return QDir::cleanPath(runtime + "/ssSimpleIPC/" + BusFolderName(ipcName));
    }
    return QDir::cleanPath(QDir::tempPath() + QString("/ssSimpleIPC-%1/").arg(uid) +
                           BusFolderName(ipcName));
}

bool PrepareBusFolder(const QString& folder, uid_t owner, QString& why) {
    if (folder.isEmpty()) {
        why = "no bus folder can be named";
        return false;
    }
    // The per-user folder is the bus folder's parent: for example "/run/user/1000/ssSimpleIPC" for
    // "/run/user/1000/ssSimpleIPC/<name>". It is prepared first, and the bus folder is not touched
    // when that fails.
    const QString user = folder.section('/', 0, -2);
    return prepareOne(user, owner, why) && prepareOne(folder, owner, why);
}

QString NewSocketName() {
    const quint32 random = QRandomGenerator::system()->generate();
    // The random part is padded with zeros to 8 hex digits, for example "1234-00ab12cd.sock".
    return QString("%1-%2.sock").arg(getpid()).arg(random, 8, 16, QChar('0'));
}

QString BusFolderTooLong(const QString& folder) {
    // A 7-digit pid, "-", 8 hex digits and ".sock" make the 21 bytes. For example a folder of 85
    // bytes gives 85 + 1 + 21 = 107 and fits, while 86 bytes gives 108 and is too long.
    const qsizetype longest = QFile::encodeName(folder).size() + 1 + MaxSocketNameBytes;
    if (longest <= MaxSocketPathBytes)
        return {};
    return QString("the bus folder %1 is too long: a socket path in it may take %2 bytes, more "
                   "than the %3 a local socket's path can have")
        .arg(folder)
        .arg(longest)
        .arg(MaxSocketPathBytes);
}

QStringList BusSockets(const QString& folder) {
    QStringList sockets;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = opendir(path.constData());
    // A missing or unreadable folder yields no sockets rather than an error.
    if (!dir)
        return sockets;
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.endsWith(".sock"))
            continue;
        struct stat info {};
        // The entry is checked relative to the open folder without following links, so only real
        // sockets are listed.
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISSOCK(info.st_mode))
            sockets.append(folder + '/' + name);
    }
    closedir(dir);
    // Sorting makes the order independent of how the directory yields its entries.
    sockets.sort();
    return sockets;
}

} // namespace vesk
