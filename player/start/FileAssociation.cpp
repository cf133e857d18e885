/*
 * Writes the per-user freedesktop association for game files. A MIME package and a hidden desktop
 * entry are built as text and written under the data folder only where they differ; only then are
 * the desktop's tools started to take them in. DesktopExecValue applies two layers of escaping,
 * first the Exec quoting and then the general string escapes, and the order matters because the
 * second doubles the backslashes the first adds.
 */
#include "start/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <cstdlib>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// Quoting inside an Exec argument: these characters take a backslash before them.
bool takesQuotingEscape(QChar c) {
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

// The general escapes of a desktop entry's string values, applied after the quoting: a
// backslash is doubled, and characters that would end the line or the value are written as
// their escapes.
QString escapeStringValue(const QString& value) {
    QString escaped;
    for (QChar c : value) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\t')
            escaped += "\\t";
        else
            escaped += c;
    }
    return escaped;
}

// Writes the file unless it already holds exactly this text; true when it was written.
bool writeWhenDifferent(const fs::path& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const QString name = QString::fromStdString(path.string());
    QFile existing(name);
    // When the file already holds these bytes, nothing is written and the result is false, so an
    // unchanged association starts no tools.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return false;
    // The read handle is closed before the file is replaced.
    existing.close();
    std::error_code ignored;
    // Errors are ignored here; a folder that cannot be made shows up as a failed open below.
    fs::create_directories(path.parent_path(), ignored);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    // QSaveFile writes to a temporary file and commit renames it over the target, so a failed
    // write leaves the old file as it was.
    return file.commit();
}

} // namespace

QString GameFileMimePackage() {
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                   "  <mime-type type=\"%1\">\n"
                   "    <comment>VESK adventure game</comment>\n"
                   "    <glob pattern=\"*.vsk\"/>\n"
                   "  </mime-type>\n"
                   "</mime-info>\n")
        .arg(GameFileMimeType);
}

// For the path /x/a$b, the loop yields "/x/a\$b" %f, and escapeStringValue then doubles the
// backslash to give "/x/a\\$b" %f. A % in the path is doubled to %%.
QString DesktopExecValue(const QString& programPath) {
    QString quoted = "\"";
    for (QChar c : programPath) {
        if (takesQuotingEscape(c))
            quoted += '\\';
        else if (c == '%')
            quoted += '%'; // a literal percent sign is doubled
        quoted += c;
    }
    quoted += "\" %f";
    return escapeStringValue(quoted);
}

QString PlayerDesktopEntry(const QString& programPath) {
    return QString("[Desktop Entry]\n"
                   "Type=Application\n"
                   "Name=VESK\n"
                   "Comment=Open with VESK\n"
                   "Exec=%1\n"
                   "MimeType=%2;\n"
                   "Terminal=false\n"
                   "NoDisplay=true\n")
        .arg(DesktopExecValue(programPath), GameFileMimeType);
}

fs::path UserDataHome() {
    // An empty XDG_DATA_HOME counts as unset. So does an empty HOME, which then falls back to Qt's
    // home path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return dataHome;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : QDir::homePath().toStdString()) / ".local" / "share";
}

bool WriteFileAssociation(const fs::path& dataHome, const QString& programPath) {
    const bool mimeWritten = writeWhenDifferent(dataHome / "mime" / "packages" / "vesk-player.xml",
                                                GameFileMimePackage());
    const bool entryWritten = writeWhenDifferent(dataHome / "applications" / PlayerDesktopEntryName,
                                                 PlayerDesktopEntry(programPath));
    // Both files are always attempted, and the result is true when either one changed.
    return mimeWritten || entryWritten;
}

void UpdateDesktopDatabases(const fs::path& dataHome, const ProgramLauncher& launch) {
    launch("update-mime-database", {QString::fromStdString((dataHome / "mime").string())});
    launch("xdg-mime", {"default", PlayerDesktopEntryName, GameFileMimeType});
}

void DesktopFileTypeRegistrar::registerFileType() {
    const fs::path dataHome = UserDataHome();
    // Nothing was written, so the databases already match and no tools are started.
    if (!WriteFileAssociation(dataHome, QCoreApplication::applicationFilePath()))
        return;
    UpdateDesktopDatabases(dataHome, [](const QString& program, const QStringList& arguments) {
        QProcess::startDetached(program, arguments); // a missing tool is no error
    });
}

} // namespace vesk
