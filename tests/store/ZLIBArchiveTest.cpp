// The archive component's operations: creating, extending, looking up and extracting members,
// archives made by other writers, and the errors of each operation.
#include "archive/ZLIBArchive.h"

#include "ArchiveErrorText.h"
#include "ArchiveTestSupport.h"
#include "archive/zlibUser.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <zlib.h>

namespace vesk {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Google Test builds a new fixture object for each test, so each test gets its own scratch folder.
// `scratch` is declared first because members are initialised in declaration order, and
// `archivePath` and `out` are built from it.
class ArchiveOperations : public ::testing::Test {
protected:
    ScratchFolder scratch;
    fs::path archivePath = scratch / "game.vsk";
    fs::path out = scratch / "out";

    // `out` is the extraction target. It must exist before a test extracts, because ExtractFile
    // reports an error for a destination folder that is not there (see IndexAndFolderErrors).
    void SetUp() override { fs::create_directory(out); }

    // Creates any parent folders a name such as "one/Map.Dat" needs, writes `content` there and
    // returns the path to add. The member name the archive gives it is the last part only, as
    // NamesMatchIgnoringCaseAndKeepTheirCase shows.
    fs::path source(const std::string& name, const std::string& content) {
        fs::path path = scratch / name;
        fs::create_directories(path.parent_path());
        writeFile(path, content);
        return path;
    }
};

TEST_F(ArchiveOperations, CreatingWritesNothingUntilTheFirstMember) {
    TZLBArchive archive;
    archive.CreateArchive(archivePath);
    EXPECT_EQ(archive.FileCount(), 0);
    // An archive closed with no members must leave no file on disk.
    archive.CloseArchive();
    EXPECT_FALSE(fs::exists(archivePath));

    // The same object can be used to create again once it is closed.
    archive.CreateArchive(archivePath);
    archive.AddFile(source("a.txt", "alpha"));
    EXPECT_TRUE(fs::exists(archivePath));
    EXPECT_EQ(archive.FileCount(), 1);
}

TEST_F(ArchiveOperations, CreatingOverAnExistingFileIsRefused) {
    writeFile(archivePath, "keep me");
    TZLBArchive archive;
    // The existing file is neither replaced nor kept open, and its bytes are unchanged.
    EXPECT_EQ(archiveErrorOf([&] { archive.CreateArchive(archivePath); }), "File already exists");
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_EQ(readFile(archivePath), "keep me");
}

TEST_F(ArchiveOperations, AddingToAnOpenArchiveKeepsTheEarlierMembers) {
    const std::string first = compressibleText(5000);
    PackFileList({source("first.txt", first)}, archivePath, TFileCompressionLevel::fcDefault);
    // The trailer's registry offset marks where the member data of the one-member archive ends. An
    // added member's data must begin exactly there, so the earlier members' bytes are never moved.
    const std::uint32_t oldDataEnd = parseArchive(readFile(archivePath)).trailer.registryOffset;

    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    archive.AddFile(source("second.bin", randomBytes(300)));
    EXPECT_EQ(archive.FileCount(), 2);
    EXPECT_EQ(archive.GetFileRecord(1).Offset, oldDataEnd);
    archive.CloseArchive();

    // An empty folder name extracts every member straight into `out`.
    UnpackArchive(archivePath, out, "");
    EXPECT_EQ(readFile(out / "first.txt"), first);
    EXPECT_EQ(readFile(out / "second.bin"), randomBytes(300));
    // The scratch folder holds only the sources, the archive and `out`, so the add left no
    // temporary file behind.
    EXPECT_EQ(folderEntries(scratch.path()),
              (std::vector<std::string>{"first.txt", "game.vsk", "out", "second.bin"}));
}

// The reader opens at most 65,535 members, so adding more is refused before anything is
// written: a new archive is not made, and a full one stays as it was, readable.
TEST_F(ArchiveOperations, AddingPastTheMemberLimitIsRefusedAndWritesNothing) {
    const std::string tooMany = "An archive holds at most 65535 files";
    const fs::path empty = source("empty", "");
    std::vector<ArchiveSource> members;
    // 65,536 members, one past the limit. All of them point at one empty source under distinct
    // names, so the limit is hit before any name clash could be.
    for (int i = 0; i < 65536; ++i)
        members.emplace_back(empty, "m" + std::to_string(i));
    TZLBArchive archive;
    archive.CreateArchive(archivePath);
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFiles(members); }), tooMany);
    archive.CloseArchive();
    // The refused batch wrote nothing, not even the archive file that CreateArchive defers until
    // the first member.
    EXPECT_FALSE(fs::exists(archivePath));

    // 65,534 records are written directly as an archive, one short of the limit, so the test does
    // not have to add that many members one by one.
    std::vector<RecordFields> records(65534);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].name = "m" + std::to_string(i);
        records[i].raw = 1;
    }
    writeFile(archivePath, buildArchiveFromRecords("", records, true, 1));
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    archive.AddFile(source("last.txt", "the last member"));
    EXPECT_EQ(archive.FileCount(), 65535);
    // The bytes of the full archive are kept so they can be compared after the refused add.
    const std::string full = readFile(archivePath);
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFile(source("one-more.txt", "one too many")); }),
              tooMany);
    EXPECT_EQ(archive.FileCount(), 65535);
    archive.CloseArchive();
    EXPECT_EQ(readFile(archivePath), full);
    EXPECT_EQ(folderEntries(scratch.path()),
              (std::vector<std::string>{"empty", "game.vsk", "last.txt", "one-more.txt", "out"}));
    // Reopening proves the full archive is still readable. Index 65534 is zero-based, so it names
    // the 65,535th member, the one added last.
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    EXPECT_EQ(archive.FileCount(), 65535);
    std::ostringstream last;
    archive.ExtractToStream(65534, last);
    EXPECT_EQ(last.str(), "the last member");
}

TEST_F(ArchiveOperations, NamesMatchIgnoringCaseAndKeepTheirCase) {
    TZLBArchive archive;
    archive.CreateArchive(archivePath);
    archive.AddFile(source("one/Map.Dat", "first"));
    // "two/MAP.DAT" differs from the existing "Map.Dat" only in case, so it counts as the same
    // name.
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFile(source("two/MAP.DAT", "second")); }),
              "File already exists");
    EXPECT_EQ(archive.FileCount(), 1);
    EXPECT_EQ(archive.GetFileRecord(0).Name, "Map.Dat");
    EXPECT_EQ(archive.IndexOfFile("map.dat"), 0);
    EXPECT_EQ(archive.IndexOfFile("other.dat"), -1);

    // Two files of one name in a single batch are refused before anything is written.
    archive.CloseArchive();
    // The first member already created the file. CreateArchive refuses an existing file, so the
    // file is removed before the archive is created again.
    fs::remove(archivePath);
    archive.CreateArchive(archivePath);
    EXPECT_EQ(archiveErrorOf([&] {
                  archive.AddFiles({source("one/x.txt", "1"), source("two/X.TXT", "2")});
              }),
              "File already exists");
    EXPECT_FALSE(fs::exists(archivePath));
}

TEST_F(ArchiveOperations, MembersCanBeStoredAndExtractedUnderOtherNames) {
    TZLBArchive archive;
    archive.CreateArchive(archivePath);
    // Each entry is either a bare path, which is stored under its own file name, or a {path, name}
    // pair, which is stored under the given name.
    archive.AddFiles(
        {{source("data/vesk.xml", "database"), "vesk.XML"}, source("help.htm", "help")});
    EXPECT_EQ(archive.GetFileRecord(0).Name, "vesk.XML");
    EXPECT_EQ(archive.GetFileRecord(1).Name, "help.htm");
    // A given name must be a plain file name, and is compared with the others ignoring case.
    for (const std::string name : {"../up.txt", "sub/name.txt"})
        EXPECT_EQ(archiveErrorOf([&] {
                      archive.AddFiles({{source("x.txt", "x"), name}});
                  }),
                  "Invalid file name (" + name + ")");
    // "HELP.HTM" collides with "help.htm", which was stored under its own name.
    EXPECT_EQ(archiveErrorOf([&] {
                  archive.AddFiles({{source("y.txt", "y"), "HELP.HTM"}});
              }),
              "File already exists");
    EXPECT_EQ(archive.FileCount(), 2);

    // The third argument names the file written on disk. Here member "vesk.XML" is written as
    // "vesk.xml".
    archive.ExtractFile(out, 0, "vesk.xml");
    EXPECT_EQ(folderEntries(out), (std::vector<std::string>{"vesk.xml"}));
    EXPECT_EQ(readFile(out / "vesk.xml"), "database");
    for (const std::string name : {"../vesk.xml", "a/b", ".."})
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, 0, name); }),
                  "Invalid file name (" + name + ")");
    // Only `out` received a file. The sources "data", "x.txt" and "y.txt" are the other entries,
    // so no refused name escaped the destination.
    EXPECT_EQ(folderEntries(scratch.path()),
              (std::vector<std::string>{"data", "game.vsk", "help.htm", "out", "x.txt", "y.txt"}));
}

TEST_F(ArchiveOperations, OperationsWithoutAnArchive) {
    TZLBArchive archive;
    const std::string none = "No archive is currently open";
    EXPECT_EQ(archiveErrorOf([&] { archive.FileCount(); }), none);
    EXPECT_EQ(archiveErrorOf([&] { archive.IndexOfFile("a"); }), none);
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFile(source("a.txt", "a")); }), none);
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, 0); }), none);
    // With nothing open, these two report an index error rather than the missing archive.
    EXPECT_EQ(archiveErrorOf([&] { archive.GetFileRecord(0); }), "Index out of bounds");
    std::ostringstream stream;
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractToStream(0, stream); }), "Index out of bounds");
}

TEST_F(ArchiveOperations, OpeningErrors) {
    TZLBArchive archive;
    // An empty path gives false instead of throwing.
    EXPECT_FALSE(archive.OpenArchive(""));
    EXPECT_EQ(archiveErrorOf([&] { archive.OpenArchive(scratch / "missing.vsk"); }),
              "Archive file not found");
    EXPECT_EQ(archiveErrorOf([&] { archive.OpenArchive(out); }),
              "Unable to open file (" + out.string() + ")");
    // A pipe is refused at once instead of waited on.
    const fs::path pipe = scratch / "pipe";
    // Opening a FIFO for reading normally blocks until a writer appears. With no writer, an
    // archive that waited on it would hang this test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(archiveErrorOf([&] { archive.OpenArchive(pipe); }),
              "Unable to open file (" + pipe.string() + ")");
    archive.CreateArchive(archivePath);
    // The same refusal applies to a pipe given as a member source.
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFile(pipe); }),
              "Unable to open file (" + pipe.string() + ")");
    archive.CloseArchive();
    EXPECT_FALSE(archive.IsOpen());
}

TEST_F(ArchiveOperations, IndexAndFolderErrors) {
    PackFileList({source("a.txt", "alpha")}, archivePath);
    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    // Both one below zero and one past the single member are out of range.
    for (int index : {-1, 1}) {
        EXPECT_EQ(archiveErrorOf([&] { archive.GetFileRecord(index); }), "Index out of bounds");
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, index); }), "Index out of bounds");
    }
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(scratch / "nowhere", 0); }),
              "Unable to create destination path");
    // A failed add leaves the member count unchanged.
    EXPECT_EQ(archiveErrorOf([&] { archive.AddFile(scratch / "missing.txt"); }),
              "Unable to open file (" + (scratch / "missing.txt").string() + ")");
    EXPECT_EQ(archive.FileCount(), 1);
}

// Archives from another writer: any level, a raw registry, a stored folder, bytes left after a
// name's length, and no members at all.
TEST_F(ArchiveOperations, ArchivesFromOtherWritersOpen) {
    const std::string text = compressibleText(40000);
    // Every member is checked twice: once with a deflated registry and once with a raw one.
    for (bool compressRegistry : {true, false}) {
        SCOPED_TRACE(compressRegistry ? "deflated registry" : "raw registry");
        std::vector<MemberSpec> members{
            {"fast.txt", text, true, 1, 1, "", ""},
            {"default.txt", text, true, Z_DEFAULT_COMPRESSION, 2, "\\games\\", ""},
            {"best.txt", text, true, 9, 3, "", std::string("\x07junk", 5)},
            {"raw.bin", randomBytes(999), false, 0, 0, "", ""},
            {"zero.dat", "", false, 0, 0, "", ""},
        };
        writeFile(archivePath, buildArchive(members, compressRegistry));
        TZLBArchive archive;
        // With CheckCRC on, each extraction below also verifies the checksum of every member.
        archive.CheckCRC = true;
        ASSERT_TRUE(archive.OpenArchive(archivePath));
        ASSERT_EQ(archive.FileCount(), 5);
        EXPECT_EQ(archive.GetFileRecord(2).Name, "best.txt");
        // Lookup matches the stored folder together with the name, and ignores case in both.
        EXPECT_EQ(archive.IndexOfFile("\\GAMES\\default.txt"), 1);
        for (int i = 0; i < 5; ++i)
            archive.ExtractFile(out, i);
        // The stored folder plays no part in where a member goes.
        EXPECT_EQ(folderEntries(out),
                  (std::vector<std::string>{"best.txt", "default.txt", "fast.txt", "raw.bin",
                                            "zero.dat"}));
        // Each extracted file holds its member's content, including the empty "zero.dat".
        for (const auto& member : members)
            EXPECT_EQ(readFile(out / member.name), member.content) << member.name;
    }

    // An archive with no members still opens, with a count of zero.
    writeFile(archivePath, buildArchive({}));
    TZLBArchive empty;
    ASSERT_TRUE(empty.OpenArchive(archivePath));
    EXPECT_EQ(empty.FileCount(), 0);
}

TEST_F(ArchiveOperations, CheckingTheCrcIsOptional) {
    std::vector<RecordFields> records(1);
    // The stored CRC has its lowest bit flipped, so it never matches the content "alpha".
    records[0] = {"a.txt", "", "", 5, 5, 0, crcOf("alpha") ^ 1u, 1, 0};
    writeFile(archivePath, buildArchiveFromRecords("alpha", records, true));

    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    std::ostringstream unchecked;
    // CheckCRC is off by default, so the data comes out despite the wrong CRC.
    archive.ExtractToStream(0, unchecked);
    EXPECT_EQ(unchecked.str(), "alpha");

    archive.CheckCRC = true;
    std::ostringstream checked;
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractToStream(0, checked); }),
              "File (0) failed CRC check");
    // The message carries the member index. The failed file extraction leaves nothing in `out`.
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, 0); }), "File (0) failed CRC check");
    EXPECT_TRUE(folderEntries(out).empty());
}

} // namespace
} // namespace vesk
