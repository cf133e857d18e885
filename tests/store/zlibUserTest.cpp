// Packing a game position and unpacking game files: which files go in, where members go, and
// that a failed pack never harms the archive already there nor leaves a temporary file.
#include "archive/zlibUser.h"

#include "ArchiveErrorText.h"
#include "ArchiveTestSupport.h"
#include "archive/ZLIBArchive.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The layout: a program folder `app` with its PData data folder holding vesk.XML and help.chm,
// INITIAL.VOP beside them in `app`, and a separate saves folder whose target game.VSG is not
// written yet.
class PackAndUnpack : public ::testing::Test {
protected:
    ScratchFolder scratch;
    fs::path app = scratch / "app";
    fs::path data = app / "PData";
    fs::path saves = scratch / "saves";
    fs::path position = saves / "game.VSG";
    // The contents are kept as members so that files read back can be compared with them.
    const std::string database = compressibleText(20000);
    const std::string help = compressibleText(3000);
    const std::string initial = randomBytes(2000);

    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(saves);
        writeFile(data / "vesk.XML", database);
        writeFile(data / "help.chm", help);
        writeFile(app / "INITIAL.VOP", initial);
    }

    // Lists the member names in index order, which is the order in which they were packed.
    std::vector<std::string> memberNames(const fs::path& archivePath) {
        TZLBArchive archive;
        archive.OpenArchive(archivePath);
        std::vector<std::string> names;
        for (int i = 0; i < archive.FileCount(); ++i)
            names.push_back(archive.GetFileRecord(i).Name);
        return names;
    }

    // An archive already at the target, which a failed pack must leave as it is.
    std::string placeOldPosition() {
        // Only the help file is packed. The empty paths add no member.
        PackFiles(data / "help.chm", fs::path(), fs::path(), position);
        return readFile(position);
    }
};

TEST_F(PackAndUnpack, PacksTheFilesThatExistInOrder) {
    // The members follow the order of the arguments.
    PackFiles(data / "vesk.XML", data / "help.chm", app / "INITIAL.VOP", position);
    EXPECT_EQ(memberNames(position),
              (std::vector<std::string>{"vesk.XML", "help.chm", "INITIAL.VOP"}));

    // No help file: its path is the data folder itself, or a file that is not there.
    PackFiles(data / "vesk.XML", data / "", app / "INITIAL.VOP", position);
    EXPECT_EQ(memberNames(position), (std::vector<std::string>{"vesk.XML", "INITIAL.VOP"}));
    // Files that are not there are left out without an error.
    PackFiles(data / "vesk.XML", data / "missing.chm", scratch / "none.VOP", position);
    EXPECT_EQ(memberNames(position), (std::vector<std::string>{"vesk.XML"}));

    TZLBArchive archive;
    archive.OpenArchive(position);
    EXPECT_FALSE(archive.GetFileRecord(0).Raw);
    // The packed database is compressed, not stored raw.
    EXPECT_EQ(archive.GetFileRecord(0).Level, 3); // maximum
}

TEST_F(PackAndUnpack, UnpacksIntoTheDataFolderAndInitialVskBesideTheProgram) {
    std::vector<MemberSpec> members{{"vesk.XML", database, true, 9, 3, "", ""},
                                    {"INITIAL.VSK", "first position", false, 0, 0, "", ""}};
    writeFile(scratch / "game.vsk", buildArchive(members));
    // An older database already in place must be overwritten by the member.
    writeFile(data / "vesk.XML", "older database");
    // One archive cannot name a member twice, ignoring case: the lower-case one comes in another.
    writeFile(scratch / "lower.vsk",
              buildArchive({{"initial.vsk", "lower case", false, 0, 0, "", ""}}));

    UnpackArchive(scratch / "game.vsk", app, "PData");
    // Only the exact name "INITIAL.VSK" goes beside the program. The lower-case "initial.vsk"
    // lands in PData like any other member.
    UnpackArchive(scratch / "lower.vsk", app, "PData");
    EXPECT_EQ(readFile(app / "INITIAL.VSK"), "first position");
    EXPECT_EQ(readFile(data / "initial.vsk"), "lower case");
    EXPECT_EQ(readFile(data / "vesk.XML"), database);
    EXPECT_EQ(folderEntries(data),
              (std::vector<std::string>{"help.chm", "initial.vsk", "vesk.XML"}));
    EXPECT_EQ(folderEntries(app),
              (std::vector<std::string>{"INITIAL.VOP", "INITIAL.VSK", "PData"}));
}

TEST_F(PackAndUnpack, APositionStoresTheDatabaseUnderItsMemberName) {
    fs::rename(data / "vesk.XML", data / "vesk.xml");
    // The file on disk is vesk.xml, but the {path, name} pair stores it as vesk.XML.
    PackFiles({data / "vesk.xml", "vesk.XML"}, data / "help.chm", app / "INITIAL.VOP", position);
    EXPECT_EQ(memberNames(position),
              (std::vector<std::string>{"vesk.XML", "help.chm", "INITIAL.VOP"}));
}

// Loading and installing: the database member lands as vesk.xml whatever its case, and no
// member can take the place of the data folder's hidden entries or lie beside the database as
// its journal.
TEST_F(PackAndUnpack, AGameFileUnpacksIntoTheDataFolderAsThePlayerUsesIt) {
    std::vector<MemberSpec> members{{"VESK.Xml", database, true, 9, 3, "", ""},
                                    {".vesk.lock", "taken over", false, 0, 0, "", ""},
                                    {".hidden", "hidden", false, 0, 0, "", ""},
                                    {"VESK.xml-journal", "journal", false, 0, 0, "", ""},
                                    {"vesk.xml-wal", "log", false, 0, 0, "", ""},
                                    {"INITIAL.VSK", "first position", false, 0, 0, "", ""},
                                    {"help.chm", help, true, 9, 3, "", ""}};
    writeFile(scratch / "game.vsk", buildArchive(members));
    // The data files are removed so that whatever is found afterwards came from the archive.
    fs::remove(data / "vesk.XML");
    fs::remove(data / "help.chm");
    // The existing lock file must keep its content "lock" and not be replaced by the member of the
    // same name.
    writeFile(data / ".vesk.lock", "lock");

    UnpackGameFile(scratch / "game.vsk", app);
    // The hidden, journal and write-ahead members are skipped without an error. The database
    // member is written as lower-case vesk.xml.
    EXPECT_EQ(folderEntries(data),
              (std::vector<std::string>{".vesk.lock", "help.chm", "vesk.xml"}));
    EXPECT_EQ(readFile(data / "vesk.xml"), database);
    EXPECT_EQ(readFile(data / ".vesk.lock"), "lock");
    EXPECT_EQ(readFile(data / "help.chm"), help);
    EXPECT_EQ(readFile(app / "INITIAL.VSK"), "first position");

    // Any case of the name is the database; other names are not.
    for (const std::string name : {"vesk.xml", "vesk.XML", "VESK.XML", "Vesk.Xml"})
        EXPECT_TRUE(isDatabaseMember(name)) << name;
    // A missing letter, an added suffix or a leading space makes a name that is not the database.
    for (const std::string name : {"vesk.xm", "vesk.xml.bak", "vesk.abs", " vesk.xml"})
        EXPECT_FALSE(isDatabaseMember(name)) << name;
}

TEST_F(PackAndUnpack, ALinkAtTheTargetIsReplacedNotFollowed) {
    writeFile(scratch / "outside.txt", "outside");
    fs::remove(data / "vesk.XML");
    // The target is a link to a file outside the data folder. Writing through the link would
    // overwrite "outside.txt".
    fs::create_symlink(scratch / "outside.txt", data / "vesk.XML");
    writeFile(scratch / "game.vsk", buildArchive({{"vesk.XML", database, true, 9, 3, "", ""}}));

    UnpackArchive(scratch / "game.vsk", app, "PData");
    EXPECT_FALSE(fs::is_symlink(data / "vesk.XML"));
    EXPECT_EQ(readFile(data / "vesk.XML"), database);
    EXPECT_EQ(readFile(scratch / "outside.txt"), "outside");
}

TEST_F(PackAndUnpack, ADamagedArchiveExtractsNothing) {
    PackFiles(data / "vesk.XML", data / "help.chm", fs::path(), position);
    std::string bytes = readFile(position);
    // One bit is flipped in the middle of the archive.
    bytes[bytes.size() / 2] ^= 0x20;
    writeFile(position, bytes);
    fs::path fresh = scratch / "fresh";
    fs::create_directories(fresh / "PData");

    EXPECT_EQ(archiveErrorOf([&] { UnpackArchive(position, fresh, "PData"); }),
              "The archive file appears to be corrupted");
    // A fresh PData stays empty, so not even the members before the damage were written.
    EXPECT_TRUE(folderEntries(fresh / "PData").empty());
}

TEST_F(PackAndUnpack, AFailedPackKeepsTheOldArchiveAndLeavesNoTemporaryFile) {
    const std::string old = placeOldPosition();
    struct Case {
        const char* what;
        fs::path first, second;
        std::string error;
    };
    const std::vector<Case> cases{
        {"first file missing", data / "gone.XML", data / "help.chm",
         "Unable to open file (" + (data / "gone.XML").string() + ")"},
        {"first file a folder", app, data / "help.chm",
         "Unable to open file (" + app.string() + ")"},
        {"two files of one name", data / "help.chm", scratch / "HELP.CHM", "File already exists"},
    };
    // "HELP.CHM" differs from help.chm only in case and has other content, so it sets up the
    // duplicate-name case.
    writeFile(scratch / "HELP.CHM", "other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(archiveErrorOf([&] { PackFiles(c.first, c.second, fs::path(), position); }),
                  c.error);
        // After each refusal, the target still holds the old archive and the saves folder holds
        // nothing else.
        EXPECT_EQ(readFile(position), old);
        EXPECT_EQ(folderEntries(saves), (std::vector<std::string>{"game.VSG"}));
    }

    // A failure after members were already written: the second of a list is unreadable.
    EXPECT_EQ(archiveErrorOf([&] {
                  // The database is written as a member before the folder is reached and fails.
                  // The target must still keep its old bytes.
                  PackFileList({data / "vesk.XML", data}, position);
              }),
              "Unable to open file (" + data.string() + ")");
    EXPECT_EQ(readFile(position), old);
    EXPECT_EQ(folderEntries(saves), (std::vector<std::string>{"game.VSG"}));
}

// Runs `action` as an ordinary user when the tests run as root (who may write anywhere), and
// returns the text of the ArchiveError it threw.
template <class Action> std::string errorAsOrdinaryUser(Action&& action) {
    // An ordinary user already lacks the write permission, so the action runs in this process.
    if (geteuid() != 0)
        return archiveErrorOf(action);
    // The pipe carries the error text from the child back to the parent.
    int channel[2];
    if (pipe(channel) != 0)
        return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string error = "cannot drop privileges";
        // The group is dropped before the user, because a process that is no longer root cannot
        // change its group afterwards. If either call fails, the child reports "cannot drop
        // privileges" instead.
        if (setgid(65534) == 0 && setuid(65534) == 0)
            error = archiveErrorOf(action);
        ssize_t written = write(channel[1], error.data(), error.size());
        // `_exit` ends the child without running the exit handlers and static destructors it
        // shares with the parent.
        _exit(written == static_cast<ssize_t>(error.size()) ? 0 : 1);
    }
    // The parent closes its write end so that read returns end-of-file once the child has closed
    // its own.
    close(channel[1]);
    std::string error;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    // The child is reaped after its text has been read in full.
    waitpid(child, &status, 0);
    return error;
}

TEST_F(PackAndUnpack, PackingIntoAReadOnlyFolderFailsWithoutHarm) {
    const std::string old = placeOldPosition();
    // Readable by anyone, writable by no one in the saves folder.
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_exec |
                                        fs::perms::others_exec | fs::perms::group_read |
                                        fs::perms::others_read);
    for (const fs::path& folder : {app, data})
        fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    for (const fs::path& file : {data / "vesk.XML", data / "help.chm", app / "INITIAL.VOP"})
        fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    // The saves folder is readable and traversable, but no one may write to it, so neither the
    // target nor a temporary file can be created.
    fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);

    EXPECT_EQ(errorAsOrdinaryUser([&] {
                  PackFiles(data / "vesk.XML", data / "help.chm", app / "INITIAL.VOP", position);
              }),
              "Unable to write file (" + position.string() + ")");
    // The refused pack leaves the old archive and no stray file.
    EXPECT_EQ(readFile(position), old);
    EXPECT_EQ(folderEntries(saves), (std::vector<std::string>{"game.VSG"}));
}

} // namespace
} // namespace vesk
