// Damaged and hostile archives: each is refused with its text, nothing is written outside the
// destination folders, and a member that fails leaves no partial file behind.
#include "ArchiveErrorText.h"
#include "ArchiveTestSupport.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace vesk {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The two refusal texts the cases below expect; which one a case gets depends on whether its
// damage is caught as a bad registry or as corrupted data.
const std::string corrupted = "The archive file appears to be corrupted";
const std::string badList = "Unable to read archive file list";

// An archive of two members unpacked beside the program into PData.
class HostileArchive : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so scratch must come before archivePath and
    // base, and base before data, which are built from them.
    ScratchFolder scratch;
    fs::path archivePath = scratch / "hostile.vsk";
    fs::path base = scratch / "app";
    fs::path data = base / "PData";
    // The 700 random bytes of noise match the 700 that goodRecords writes as the picture's size
    // and stored size.
    const std::string text = compressibleText(3000);
    const std::string noise = randomBytes(700);

    // Creating PData here is why unpackExpectingNothingWritten expects the base to hold exactly
    // that one empty folder.
    void SetUp() override { fs::create_directories(data); }

    std::vector<MemberSpec> goodMembers() const {
        return {{"vesk.XML", text, true, 9, 3, "", ""}, {"pic.jpg", noise, false, 0, 0, "", ""}};
    }

    // Records of the good members over their data, for tests to bend.
    std::pair<std::string, std::vector<RecordFields>> goodRecords() const {
        // The XML's deflated bytes sit at offset 0 and the picture's raw bytes follow, so the
        // picture's offset is stored.size().
        std::string stored = zlibCompress(text, 9);
        std::vector<RecordFields> records(2);
        records[0] = {"vesk.XML",
                      "",
                      "",
                      static_cast<std::uint32_t>(text.size()),
                      static_cast<std::uint32_t>(stored.size()),
                      0,
                      crcOf(text),
                      0,
                      3};
        records[1] = {"pic.jpg",    "", "", 700, 700, static_cast<std::uint32_t>(stored.size()),
                      crcOf(noise), 1,  0};
        // Data and records come back apart so a case can bend either one before
        // buildArchiveFromRecords joins them.
        return {stored + noise, records};
    }

    // Unpacks the archive and checks that nothing was written anywhere: the base holds only the
    // data folder, the data folder nothing, the scratch folder only what it held.
    std::string unpackExpectingNothingWritten() {
        // archiveErrorOf gives an empty text when UnpackArchive throws no ArchiveError, so an
        // archive that unpacks fails every expected refusal text.
        std::string error = archiveErrorOf([&] { UnpackArchive(archivePath, base, "PData"); });
        // A member written through a path that leaves the base would show up here as an extra
        // entry beside app and hostile.vsk.
        EXPECT_EQ(folderEntries(scratch.path()), (std::vector<std::string>{"app", "hostile.vsk"}));
        EXPECT_EQ(folderEntries(base), (std::vector<std::string>{"PData"}));
        EXPECT_TRUE(folderEntries(data).empty());
        return error;
    }
};

TEST_F(HostileArchive, ShorterThanATrailer) {
    // 35 is one byte short of the 36-byte trailer the other tests address as size() - 36.
    for (std::size_t size : {0u, 1u, 35u}) {
        writeFile(archivePath, std::string(size, '\0'));
        EXPECT_EQ(unpackExpectingNothingWritten(), corrupted) << size << " bytes";
    }
}

// Any single damaged byte: before the trailer the CRC catches it; in the trailer it is caught
// by the registry checks or, for the fields a reader does not use, changes nothing.
TEST_F(HostileArchive, EveryFlippedByteIsCaughtOrHarmless) {
    for (bool compressRegistry : {true, false}) {
        const std::string good = buildArchive(goodMembers(), compressRegistry);
        for (std::size_t at = 0; at < good.size(); ++at) {
            std::string bytes = good;
            // XOR with 0xFF flips every bit of the byte, so 0x00 becomes 0xFF and no flip leaves a
            // byte as it was.
            bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
            writeFile(archivePath, bytes);
            TZLBArchive archive;
            archive.CheckCRC = true;
            std::string error = archiveErrorOf([&] { archive.OpenArchive(archivePath); });
            SCOPED_TRACE("flipped byte " + std::to_string(at) + " of " +
                         std::to_string(good.size()));
            // Any byte before the final 36 must give the corrupted text; a trailer byte may give
            // either text, or nothing at all.
            if (at < good.size() - 36) {
                ASSERT_EQ(error, corrupted);
            } else if (!error.empty()) {
                ASSERT_TRUE(error == corrupted || error == badList) << error;
            } else {
                // With no error, both members must still read back byte for byte, so a flip that
                // passes changed nothing a reader uses.
                ASSERT_EQ(archive.FileCount(), 2);
                std::ostringstream first, second;
                archive.ExtractToStream(0, first);
                archive.ExtractToStream(1, second);
                ASSERT_EQ(first.str(), text);
                ASSERT_EQ(second.str(), noise);
            }
        }
    }
}

TEST_F(HostileArchive, BentNumbersAreRefused) {
    struct Case {
        const char* what;
        std::function<void(std::string& data, std::vector<RecordFields>& records)> bend;
        std::function<void(std::string& archive)> bendTrailer;
        std::string error;
    };
    // Writes value little-endian into the trailer at the field's byte offset: 0x7FFFFFF0 at field
    // 16 becomes F0 FF FF 7F at size() - 20 through size() - 17.
    auto setTrailerField = [](std::size_t field, std::uint32_t value) {
        return [field, value](std::string& archive) {
            std::size_t at = archive.size() - 36 + field;
            for (int i = 0; i < 4; ++i)
                archive[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
        };
    };
    // Trailer-only cases leave data and records as goodRecords made them.
    auto none = [](std::string&, std::vector<RecordFields>&) {};
    const std::vector<Case> cases{
        {"count 0x7FFFFFFF", none, setTrailerField(4, 0x7FFFFFFF), badList},
        {"count one short", none, setTrailerField(4, 1), badList},
        {"registry offset past the file", none, setTrailerField(16, 0x7FFFFFF0), badList},
        {"registry offset inside the data", none, setTrailerField(16, 10), badList},
        {"member offset past the data",
         [](std::string& d, std::vector<RecordFields>& r) {
             // One byte past the end of the data, so the picture's run cannot lie inside it.
             r[1].offset = static_cast<std::uint32_t>(d.size()) + 1;
         },
         nullptr, badList},
        {"stored size past the data",
         [](std::string&, std::vector<RecordFields>& r) { r[1].storedSize += 1; }, nullptr,
         badList},
        {"raw member claiming more than it stores",
         [](std::string&, std::vector<RecordFields>& r) { r[1].size += 1; }, nullptr, badList},
        {"member claiming 2 GB",
         [](std::string&, std::vector<RecordFields>& r) { r[0].size = 0x80000000u; }, nullptr,
         badList},
        {"member claiming more than deflate can give",
         [](std::string&, std::vector<RecordFields>& r) { r[0].size = 0x7FFFFFFF; }, nullptr,
         badList},
        {"offset near 4 GB",
         [](std::string&, std::vector<RecordFields>& r) { r[1].offset = 0xFFFFFFF0u; }, nullptr,
         badList},
        // Each record alone lies inside the data; together they share stored bytes.
        {"a member inside another's data",
         [](std::string&, std::vector<RecordFields>& r) {
             // The picture is pointed at the XML's own stored bytes with a size to match, so only
             // an overlap check can tell; the expected text is corrupted rather than badList.
             r[1].offset = 0;
             r[1].storedSize = r[1].size = r[0].storedSize;
         },
         nullptr, corrupted},
        {"a member overlapping the next",
         [](std::string&, std::vector<RecordFields>& r) { r[0].storedSize += 1; }, nullptr,
         corrupted},
        {"a thousand members over one stored run",
         [](std::string&, std::vector<RecordFields>& r) {
             // Each copy gets its own name, so the duplicate-name check cannot refuse the archive
             // before the shared-run check does; 1001 records end up over one stored run.
             for (int i = 0; i < 1000; ++i) {
                 RecordFields copy = r[0];
                 copy.name = "copy" + std::to_string(i);
                 r.push_back(copy);
             }
         },
         nullptr, corrupted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [bytes, records] = goodRecords();
        c.bend(bytes, records);
        std::string archive = buildArchiveFromRecords(bytes, records, true);
        // Only the record-bent cases pass through fixTrailerCrc; a bent trailer is written as it
        // stands.
        if (c.bendTrailer)
            c.bendTrailer(archive); // the trailer lies outside its own CRC
        else
            fixTrailerCrc(archive);
        writeFile(archivePath, archive);
        EXPECT_EQ(unpackExpectingNothingWritten(), c.error);
    }
}

// Empty raw members, named m0, m1, ... unless names are given.
std::vector<RecordFields> emptyMembers(std::size_t count, std::vector<std::string> names = {}) {
    // Missing names are filled from the first unnamed index: count 3 with names {"a"} gives a, m1,
    // m2.
    for (std::size_t i = names.size(); i < count; ++i)
        names.push_back("m" + std::to_string(i));
    std::vector<RecordFields> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        records[i].name = names[i];
        // Only the name and the raw flag are set; every other field keeps its default.
        records[i].raw = 1;
    }
    return records;
}

// A deflated registry backs about a thousand records per byte, and unpacking costs a file per
// member: more than 65,535 members, or a name twice, is refused before anything is written.
TEST_F(HostileArchive, TooManyMembersOrANameTwiceAreRefused) {
    struct Case {
        const char* what;
        std::vector<RecordFields> records;
    };
    // 65,536 is one past the limit; the other cases repeat a name exactly or with its letters in
    // another case.
    const std::vector<Case> cases{
        {"65,536 members", emptyMembers(65536)},
        {"one name twice", emptyMembers(3, {"a", "vesk.XML", "a"})},
        {"a name twice in another case", emptyMembers(2, {"vesk.XML", "VESK.xml"})},
        {"a Latin-1 name twice in another case",
         emptyMembers(2, {"\xC3\xA9t\xC3\xA9.txt", "\xC3\x89T\xC3\x89.TXT"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool compressRegistry : {true, false}) {
            writeFile(archivePath, buildArchiveFromRecords("", c.records, compressRegistry, 1));
            EXPECT_EQ(unpackExpectingNothingWritten(), badList);
        }
    }

    // As many members as the limit allows open.
    writeFile(archivePath, buildArchiveFromRecords("", emptyMembers(65535), true, 1));
    TZLBArchive archive;
    EXPECT_TRUE(archive.OpenArchive(archivePath));
    EXPECT_EQ(archive.FileCount(), 65535);
}

TEST_F(HostileArchive, NamesThatAreNotOnePlainFileName) {
    const std::string outside = (scratch / "escaped").string();
    // Remembering whether /tmp/x was already there lets the check at the end catch only a file
    // this test created.
    const bool tmpXExisted = fs::exists("/tmp/x");
    for (const std::string& name :
         {std::string("../x"), std::string("/tmp/x"), std::string("a/b"), std::string("..\\x"),
          std::string(""), std::string("."), std::string(".."), std::string("c:x"),
          std::string("bell\a"), std::string("del\x7F"), outside}) {
        SCOPED_TRACE(name);
        for (bool compressRegistry : {true, false}) {
            std::vector<MemberSpec> members = goodMembers();
            // The bad name comes after the two good members, so expecting nothing written proves
            // the names are checked before even the good members are extracted.
            members.push_back({name, "payload", false, 0, 0, "", ""});
            writeFile(archivePath, buildArchive(members, compressRegistry));
            // Every one of these names is refused with the corrupted text, whichever way the
            // registry is written.
            EXPECT_EQ(unpackExpectingNothingWritten(), corrupted);
        }
    }
    EXPECT_EQ(fs::exists("/tmp/x"), tmpXExisted);
}

TEST_F(HostileArchive, BrokenMemberDataLeavesNoPartialFile) {
    struct Case {
        const char* what;
        std::function<void(std::string& data, RecordFields& broken)> bend;
    };
    const std::vector<Case> cases{
        {"garbage instead of a zlib stream",
         [](std::string& d, RecordFields& r) {
             // The pattern 0, 7, 14, ... replaces the whole stored run, so the member's bytes no
             // longer form a zlib stream.
             for (std::uint32_t i = 0; i < r.storedSize; ++i)
                 d[r.offset + i] = static_cast<char>(i * 7);
         }},
        {"stream shorter than the declared size",
         [](std::string&, RecordFields& r) { r.size += 10; }},
        {"stream cut off", [](std::string&, RecordFields& r) { r.storedSize /= 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file already in place shows whether a failed extraction replaces it or leaves it as it
        // was.
        writeFile(data / "vesk.XML", "old database");
        // A raw member that extracts, then the broken deflated one.
        const std::string stored = zlibCompress(text, 9);
        // The raw picture is placed first at offset 0, so it extracts before the broken XML member
        // at offset 700 is reached.
        std::string bytes = noise + stored;
        std::vector<RecordFields> records(2);
        records[0] = {"pic.jpg", "", "", 700, 700, 0, crcOf(noise), 1, 0};
        records[1] = {"vesk.XML",
                      "",
                      "",
                      static_cast<std::uint32_t>(text.size()),
                      static_cast<std::uint32_t>(stored.size()),
                      700,
                      crcOf(text),
                      0,
                      3};
        c.bend(bytes, records[1]);
        writeFile(archivePath, buildArchiveFromRecords(bytes, records, true));

        // File (1) is the second record, counting from zero: the deflated XML.
        EXPECT_EQ(archiveErrorOf([&] { UnpackArchive(archivePath, base, "PData"); }),
                  "File (1) is corrupt");
        // The picture stays fully extracted while vesk.XML keeps its old contents, so the failed
        // member left no partial file behind.
        EXPECT_EQ(folderEntries(data), (std::vector<std::string>{"pic.jpg", "vesk.XML"}));
        EXPECT_EQ(readFile(data / "pic.jpg"), noise);
        EXPECT_EQ(readFile(data / "vesk.XML"), "old database");
    }
}

} // namespace
} // namespace vesk
