/*
 * Builds the position tests' setting on a fixture game and gives them small tools on it. The
 * constructor lays out the program's folders, puts the help file in the data folder and makes the
 * windows' game set-up open the game database. openGame, comment and setComment then read and
 * change comment rows of the open game. takeCalls hands over what the recording windows logged.
 * OrdinaryUser lowers a root process's effective ids for as long as it lives, and the free
 * functions pack a game file and read members and comment rows back out of archives.
 */
#include "PositionTest.h"

#include "archive/ZLIBArchive.h"
#include "dataset/Database.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace vesk {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

PositionTest::PositionTest() {
    state.AppDir = appDir;
    dm.DatabaseFile = GameDatabasePath(appDir);
    for (const fs::path& folder : {savedGames, masterFiles, GameFilesFolder(appDir)})
        fs::create_directories(folder);
    writeFile(data / CottageHelpName, CottageHelp);
    windows.applicationTitle = "The Cottage";
    // The status bar and number passed to set-up are ignored; only opening the database matters
    // here.
    windows.onSetUpGame = [this](StatusBar, int) { gameDatabase.OpenGameDatabase(); };
}

void PositionTest::openGame() {
    gameDatabase.OpenGameDatabase();
    // A failed ASSERT in this helper returns only from the helper, so callers keep running after
    // it.
    ASSERT_TRUE(state.DatabaseOK);
}

Lines PositionTest::takeCalls() {
    // A moved-from vector is valid but unspecified, so clear() makes sure recording starts again
    // from empty.
    Lines calls = std::move(windows.calls);
    windows.calls.clear();
    return calls;
}

std::string PositionTest::comment(int num, int type) {
    if (!dm.tblComment.locate("CNum;CType", {num, type}))
        return "<none>";
    return dm.tblComment.field("CText").asString();
}

void PositionTest::setComment(int num, int type, const std::string& text) {
    // Only an existing row is edited: a missing one fails the test instead of being added.
    ASSERT_TRUE(dm.tblComment.locate("CNum;CType", {num, type}));
    dm.tblComment.edit();
    dm.tblComment.setField("CText", text);
    dm.tblComment.post();
}

OrdinaryUser::OrdinaryUser() {
    if (geteuid() != 0)
        return;
    // The group is set first, since once the effective user is no longer root the group change
    // would be refused.
    if (setegid(65534) != 0 || seteuid(65534) != 0)
        throw std::runtime_error("cannot act as an ordinary user");
    switched_ = true;
}

OrdinaryUser::~OrdinaryUser() {
    // Restored in reverse order, user first, because the group change needs root again; the
    // process aborts rather than go on with lowered ids.
    if (switched_ && (seteuid(0) != 0 || setegid(0) != 0))
        std::abort();
}

std::string WriteCottageGameFile(const fs::path& file, const std::string& title) {
    fixture::FixtureGame source;
    Database db;
    db.open(source.databaseFile());
    // Only the fixture's own copy is changed: row (1, 99) takes the title, bound as ?1.
    db.run("UPDATE c SET CText = ?1 WHERE CNum = 1 AND CType = 99", {Value(title)});
    db.close();
    const fs::path help = source.dataFolder() / CottageHelpName;
    writeFile(help, CottageHelp);
    TZLBArchive archive;
    archive.CompressionLevel = TFileCompressionLevel::fcMaximum;
    archive.CreateArchive(file);
    // Members go in the order listed, so the database is packed before the help file.
    archive.AddFiles({{source.databaseFile(), "vesk.XML"}, help});
    archive.CloseArchive();
    // The database is read after the archive is closed, so the bytes returned are the ones that
    // were packed.
    return readFile(source.databaseFile());
}

Lines MemberNames(const fs::path& archivePath) {
    TZLBArchive archive;
    archive.OpenArchive(archivePath);
    Lines names;
    for (int i = 0; i < archive.FileCount(); ++i)
        names.push_back(archive.GetFileRecord(i).Name);
    return names;
}

std::string MemberBytes(const fs::path& archivePath, const std::string& name) {
    TZLBArchive archive;
    archive.OpenArchive(archivePath);
    // CRC checking is switched on before extracting, so the read is checked against the member's
    // stored checksum.
    archive.CheckCRC = true;
    std::ostringstream bytes;
    archive.ExtractToStream(archive.IndexOfFile(name), bytes);
    return bytes.str();
}

std::string CommentOfFile(const fs::path& database, int num, int type) {
    Database db;
    db.open(database);
    Statement& select = db.statement("SELECT CText FROM c WHERE CNum = ?1 AND CType = ?2");
    select.bind(1, Value(num));
    select.bind(2, Value(type));
    std::string text = select.step() ? select.column(0).asString() : "<none>";
    select.reset();
    return text;
}

std::string CommentOfArchive(const fs::path& archive, int num, int type) {
    test::ScratchFolder scratch;
    // CommentOfFile opens a path, so the member is first written out as a file in scratch.
    writeFile(scratch / "vesk.xml", MemberBytes(archive, "vesk.XML"));
    return CommentOfFile(scratch / "vesk.xml", num, type);
}

} // namespace vesk
