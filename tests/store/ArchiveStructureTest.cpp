// What the writer puts into the file, read back with an independent decoder: the trailer, the
// registry, the member data and the choice between deflated and raw members, at every level.
#include "ArchiveTestSupport.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vesk {
namespace {

using namespace test;

// One parameter row: the level passed to the writer, the level byte expected in a deflated
// member's record, and the expected header bits.
struct LevelCase {
    TFileCompressionLevel level;
    std::uint8_t ordinal;
    int zlibHeaderLevel; // the FLEVEL bits zlib writes into a stream's header for this level
};

// Lets googletest print a parameter in failure messages as its ordinal instead of raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "level " << int{c.ordinal};
}

// Each test gets a fresh scratch folder with three sources: 200000 bytes of deflatable text, 50000
// random bytes and an empty file.
class ArchiveStructure : public ::testing::TestWithParam<LevelCase> {
protected:
    ScratchFolder scratch;
    const std::string text = compressibleText(200000);
    const std::string noise = randomBytes(50000);
    std::vector<std::filesystem::path> sources{scratch / "Notes.txt", scratch / "photo.jpg",
                                               scratch / "empty.dat"};

    void SetUp() override {
        writeFile(sources[0], text);
        writeFile(sources[1], noise);
        writeFile(sources[2], "");
    }
};

int zlibHeaderLevel(const std::string& stream) {
    // The second byte of a zlib stream is the FLG byte, whose top two bits are the level class.
    return static_cast<unsigned char>(stream[1]) >> 6;
}

TEST_P(ArchiveStructure, TrailerRegistryAndMemberDataFollowTheLayout) {
    const LevelCase& c = GetParam();
    auto archivePath = scratch / "game.vsk";
    PackFileList(sources, archivePath, c.level);
    const std::string bytes = readFile(archivePath);
    // The trailer is 36 bytes, so this must hold before the last 36 bytes can be parsed.
    ASSERT_GT(bytes.size(), 36u);
    ParsedArchive parsed = parseArchive(bytes);

    // Trailer.
    const std::size_t covered = bytes.size() - 36;
    // The trailer's CRC covers everything before the trailer: member data and registry.
    EXPECT_EQ(parsed.trailer.crc, crcOf(bytes.substr(0, covered)));
    EXPECT_EQ(parsed.trailer.count, 3u);
    EXPECT_EQ(parsed.trailer.version, 1u);
    // The registry is deflated at every level, fcNone included.
    EXPECT_EQ(parsed.trailer.registryCompressed, 1);
    // The registry runs right up to the trailer.
    EXPECT_EQ(parsed.trailer.registrySize, covered - parsed.trailer.registryOffset);
    EXPECT_EQ(parsed.trailer.padding, std::string(15, '\0'));
    const std::string registryStream =
        bytes.substr(parsed.trailer.registryOffset, parsed.trailer.registrySize);
    EXPECT_EQ(zlibHeaderLevel(registryStream), c.zlibHeaderLevel);
    // The inflated registry is three records of 532 bytes each.
    EXPECT_EQ(parsed.registryBytes.size(), 3u * 532u);

    // Records: names as the sources spell them, sizes, CRCs, data back to back from offset 0.
    const std::string contents[] = {text, noise, ""};
    const std::string names[] = {"Notes.txt", "photo.jpg", "empty.dat"};
    // Offsets are expected to start at 0 and grow by each member's stored size.
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const RecordFields& record = parsed.records[i];
        EXPECT_EQ(record.name, names[i]);
        // The name field is 256 bytes, a length byte and 255 bytes of text, so "Notes.txt" leaves
        // 246 zero bytes.
        EXPECT_EQ(record.nameTail, std::string(255 - names[i].size(), '\0'));
        EXPECT_EQ(record.folder, std::string(256, '\0'));
        EXPECT_EQ(record.size, contents[i].size());
        EXPECT_EQ(record.crc, crcOf(contents[i]));
        EXPECT_EQ(record.offset, offset);
        offset += record.storedSize;
    }
    // The registry begins right after the last member's data.
    EXPECT_EQ(parsed.trailer.registryOffset, offset);

    // The text is deflated unless the level is none; noise and the empty file never shrink.
    const RecordFields& textRecord = parsed.records[0];
    const std::string textData = bytes.substr(textRecord.offset, textRecord.storedSize);
    if (c.level == TFileCompressionLevel::fcNone) {
        EXPECT_EQ(textRecord.raw, 1);
        EXPECT_EQ(textRecord.level, 0);
        EXPECT_EQ(textData, text);
    } else {
        EXPECT_EQ(textRecord.raw, 0);
        EXPECT_EQ(textRecord.level, c.ordinal);
        EXPECT_LT(textRecord.storedSize, text.size());
        EXPECT_EQ(zlibHeaderLevel(textData), c.zlibHeaderLevel);
        // The deflated text must inflate to exactly the original length and bytes.
        EXPECT_EQ(zlibUncompress(textData, text.size()), text);
    }
    for (std::size_t i : {1u, 2u}) {
        const RecordFields& record = parsed.records[i];
        EXPECT_EQ(record.raw, 1);
        EXPECT_EQ(record.level, 0);
        // A raw member stores exactly its own bytes, so stored and original sizes match.
        EXPECT_EQ(record.storedSize, record.size);
        EXPECT_EQ(bytes.substr(record.offset, record.storedSize), contents[i]);
    }
}

TEST_P(ArchiveStructure, RoundTripReproducesEveryMember) {
    auto archivePath = scratch / "game.vsk";
    PackFileList(sources, archivePath, GetParam().level);

    auto out = scratch / "out";
    std::filesystem::create_directory(out);
    UnpackArchive(archivePath, out, "");
    // The expected names are in byte order, which puts the capitalised name first.
    EXPECT_EQ(folderEntries(out),
              (std::vector<std::string>{"Notes.txt", "empty.dat", "photo.jpg"}));
    EXPECT_EQ(readFile(out / "Notes.txt"), text);
    EXPECT_EQ(readFile(out / "photo.jpg"), noise);
    EXPECT_EQ(readFile(out / "empty.dat"), "");

    TZLBArchive archive;
    // With CheckCRC set, extraction is also checked against the member's recorded CRC.
    archive.CheckCRC = true;
    ASSERT_TRUE(archive.OpenArchive(archivePath));
    std::ostringstream stream;
    archive.ExtractToStream(0, stream);
    EXPECT_EQ(stream.str(), text);
}

std::string levelCaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    const char* const levelNames[] = {"None", "Fastest", "Default", "Maximum"};
    // The ordinal indexes the names array, so it must lie between 0 and 3.
    return levelNames[info.param.ordinal];
}

INSTANTIATE_TEST_SUITE_P(Levels, ArchiveStructure,
                         ::testing::Values(LevelCase{TFileCompressionLevel::fcNone, 0, 0},
                                           LevelCase{TFileCompressionLevel::fcFastest, 1, 0},
                                           LevelCase{TFileCompressionLevel::fcDefault, 2, 2},
                                           LevelCase{TFileCompressionLevel::fcMaximum, 3, 3}),
                         levelCaseName);

TEST(ArchiveLargeMember, FiftyMegabytesRoundTrip) {
    ScratchFolder scratch;
    // 25 pairs of a 1 MiB text block and a 1 MiB random block make 50 MiB.
    const std::string textBlock = compressibleText(1 << 20);
    const std::string noiseBlock = randomBytes(1 << 20);
    std::string content;
    content.reserve(50u << 20);
    for (int i = 0; i < 25; ++i)
        content += textBlock + noiseBlock;
    writeFile(scratch / "big.dat", content);

    PackFileList({scratch / "big.dat"}, scratch / "big.vsk", TFileCompressionLevel::fcFastest);
    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(scratch / "big.vsk"));
    TArchiveRecord record = archive.GetFileRecord(0);
    EXPECT_EQ(record.Size, content.size());
    // Half the content is deflatable text, so the member as a whole shrinks and is stored
    // deflated.
    EXPECT_FALSE(record.Raw);
    EXPECT_LT(record.StoredSize, record.Size);

    auto out = scratch / "out";
    std::filesystem::create_directory(out);
    archive.CheckCRC = true;
    archive.ExtractFile(out, 0);
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing two 50 MiB strings.
    EXPECT_TRUE(readFile(out / "big.dat") == content);
}

} // namespace
} // namespace vesk
