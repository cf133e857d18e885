// The association of game files with the player under a user's data folder: the two files, the
// escaping of the program's path, rewriting only what changed, and the desktop's tools finding
// the type.
#include "start/FileAssociation.h"

#include "ScratchFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <chrono>
#include <gtest/gtest.h>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

TEST(FileAssociationTest, TheExecKeyQuotesThePathByTheDesktopEntryRules) {
    struct Case {
        const char* what;
        const char* path;
        const char* exec;
    } cases[] = {
        {"plain", "/opt/vesk/VESK_P", R"("/opt/vesk/VESK_P" %f)"},
        {"blank", "/opt/my games/VESK_P", R"("/opt/my games/VESK_P" %f)"},
        {"double quote", R"(/opt/a"b/VESK_P)", R"("/opt/a\\"b/VESK_P" %f)"},
        {"dollar", "/opt/$HOME/VESK_P", R"("/opt/\\$HOME/VESK_P" %f)"},
        {"backtick", "/opt/`id`/VESK_P", R"("/opt/\\`id\\`/VESK_P" %f)"},
        {"backslash", R"(/opt/a\b/VESK_P)", R"("/opt/a\\\\b/VESK_P" %f)"},
        {"percent", "/opt/100%/VESK_P", R"("/opt/100%%/VESK_P" %f)"},
        {"line feed", "/opt/a\nExec=x/VESK_P", R"("/opt/a\nExec=x/VESK_P" %f)"},
    };
    // Inside the quotes, a double quote, dollar sign, backtick or backslash gets a backslash
    // before it, and the string-level escaping then doubles every backslash. So `a"b` becomes
    // `a\\"b`, and `a\b` becomes four backslashes. A percent sign is doubled, and a line feed
    // becomes the two characters \n, so it cannot start a new key such as Exec=x.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopExecValue(QString::fromUtf8(c.path)).toStdString(), c.exec) << c.what;
}

TEST(FileAssociationTest, TheTwoFilesAreWrittenOnceAndRewrittenOnlyWhenTheyDiffer) {
    ScratchFolder home;
    // Returns true on a first write, when it creates the files.
    ASSERT_TRUE(WriteFileAssociation(home.path(), "/opt/my games/VESK_P"));
    const fs::path mime = home.path() / "mime" / "packages" / "vesk-player.xml";
    const fs::path entry = home.path() / "applications" / "vesk-player.desktop";
    EXPECT_EQ(readFile(mime),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-vsk-auto-file\">\n"
              "    <comment>VESK adventure game</comment>\n"
              "    <glob pattern=\"*.vsk\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    EXPECT_EQ(readFile(entry), "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=VESK\n"
                               "Comment=Open with VESK\n"
                               "Exec=\"/opt/my games/VESK_P\" %f\n"
                               "MimeType=application/x-vsk-auto-file;\n"
                               "Terminal=false\n"
                               "NoDisplay=true\n");

    // A second start leaves both files as they are, down to their times.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Setting both times a day back means any rewrite would show up as a changed time.
    fs::last_write_time(mime, old);
    fs::last_write_time(entry, old);
    // Returns false when both files already hold what would be written.
    EXPECT_FALSE(WriteFileAssociation(home.path(), "/opt/my games/VESK_P"));
    EXPECT_EQ(fs::last_write_time(mime), old);
    EXPECT_EQ(fs::last_write_time(entry), old);

    // A player moved elsewhere rewrites its entry only.
    EXPECT_TRUE(WriteFileAssociation(home.path(), "/usr/games/VESK_P"));
    EXPECT_EQ(fs::last_write_time(mime), old);
    EXPECT_NE(fs::last_write_time(entry), old);
    EXPECT_NE(readFile(entry).find("Exec=\"/usr/games/VESK_P\" %f\n"), std::string::npos);
}

// Ordinary files sit where the mime and applications folders belong, so the folders cannot be
// created. The call must then return false and leave those files as they were.
TEST(FileAssociationTest, AFolderThatCannotBeMadeWritesNothingAndThrowsNothing) {
    ScratchFolder home;
    writeFile(home.path() / "mime", "a file where the folder belongs");
    writeFile(home.path() / "applications", "a file where the folder belongs");
    EXPECT_FALSE(WriteFileAssociation(home.path(), "/opt/vesk/VESK_P"));
    EXPECT_EQ(readFile(home.path() / "mime"), "a file where the folder belongs");
}

// The environment is process-wide, so the test saves both variables and puts them back at its end.
TEST(FileAssociationTest, TheUserDataFolderIsXdgDataHomeElseUnderHome) {
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", "/tmp/some data");
    EXPECT_EQ(UserDataHome(), fs::path("/tmp/some data"));
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", "/home/player");
    EXPECT_EQ(UserDataHome(), fs::path("/home/player/.local/share"));
    qputenv("HOME", savedHome);
    // qgetenv returns a null array for an unset variable, which tells "unset" apart from "set but
    // empty".
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}

// The desktop's tools, run to their end on the test's own folders; the query goes through the
// GNOME branch of xdg-mime, which reads the shared MIME database (its generic branch only looks
// at a file's bytes).
class DesktopTools {
public:
    // The data and config homes are pointed into the test's root, so the tools read and write
    // there instead of the user's own folders.
    explicit DesktopTools(const fs::path& root) {
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("XDG_DATA_HOME", QString::fromStdString((root / "data").string()));
        environment_.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
        environment_.insert("XDG_CURRENT_DESKTOP", "GNOME");
    }
    // Waits up to 30000 ms and returns standard output, trimmed. Neither the exit status nor
    // standard error is checked.
    QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

private:
    QProcessEnvironment environment_;
};

// The test is skipped if any of the three tools is missing from PATH.
TEST(FileAssociationTest, TheDesktopFindsTheTypeInAnyCaseAndThePlayerAsItsProgram) {
    for (const char* tool : {"update-mime-database", "xdg-mime", "gio"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    ScratchFolder root;
    DesktopTools tools(root.path());
    std::vector<QStringList> launched;
    // Writing under root/data, which the tools see as XDG_DATA_HOME, lets them find the
    // association files.
    ASSERT_TRUE(WriteFileAssociation(root.path() / "data", "/opt/my games/VESK_P"));
    // Each command UpdateDesktopDatabases would run is recorded and then run through DesktopTools,
    // so it acts on the test's folders.
    UpdateDesktopDatabases(root.path() / "data",
                           [&](const QString& program, const QStringList& arguments) {
                               launched.push_back(QStringList{program} + arguments);
                               tools.run(program, arguments);
                           });
    // Exactly two commands are launched: first rebuilding the MIME database from the mime folder,
    // then making the entry the type's default.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0],
              (QStringList{"update-mime-database",
                           QString::fromStdString((root.path() / "data" / "mime").string())}));
    EXPECT_EQ(launched[1], (QStringList{"xdg-mime", "default", "vesk-player.desktop",
                                        "application/x-vsk-auto-file"}));
    // Both names must resolve to the type, because shared-MIME-info glob patterns match without
    // regard to case unless they are marked case-sensitive.
    for (const char* name : {"x.vsk", "X.VSK"}) {
        writeFile(root.path() / name, "a game");
        EXPECT_EQ(tools.run("xdg-mime", {"query", "filetype",
                                         QString::fromStdString((root.path() / name).string())}),
                  "application/x-vsk-auto-file")
            << name;
    }
    EXPECT_EQ(tools.run("xdg-mime", {"query", "default", "application/x-vsk-auto-file"}),
              "vesk-player.desktop");
}

} // namespace
} // namespace vesk::test
