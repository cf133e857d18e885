/*
 * Builds test contents, wraps zlib compression and CRC, and encodes and decodes the archive byte
 * layout without using the archive code under test. buildArchive deflates or copies each member,
 * lays the data back to back and passes it to buildArchiveFromRecords. That function encodes one
 * 532-byte record per member, optionally deflates the registry, appends it after the data and
 * closes with a 36-byte trailer whose CRC covers everything before it. parseArchive reverses this,
 * starting from the last 36 bytes. fixTrailerCrc lets a test edit the bytes and still have a
 * matching CRC.
 */
#include "ArchiveTestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <zlib.h>

namespace vesk::test {

namespace fs = std::filesystem;

std::string compressibleText(std::size_t size) {
    static const char* const words[] = {"room ",   "north ", "lantern ", "the ",  "door ",
                                        "locked ", "key ",   "dragon ",  "gold ", "\n"};
    std::string text;
    // The final word can overshoot size by at most a word plus a three-digit number (for example
    // "lantern " and "999", 11 bytes), so 16 spare bytes avoid a reallocation before the resize
    // trims the text to exactly size.
    text.reserve(size + 16);
    // A fixed seed and a linear congruential step make the text identical on every run, so
    // expected sizes and CRCs stay stable.
    std::uint32_t state = 7;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        // The higher bits pick one of the ten words; the low bits of this generator cycle with
        // short periods.
        text += words[(state >> 16) % 10];
        if ((state >> 8) % 7 == 0)
            text += std::to_string(state % 1000);
    }
    text.resize(size);
    return text;
}

// Each byte is the low 8 bits of one Mersenne Twister output, so the same seed always gives the
// same bytes.
std::string randomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

std::string zlibCompress(const std::string& bytes, int level) {
    // compressBound is zlib's worst-case output size, so the buffer is large enough for any input;
    // compress2 then overwrites length with the real size.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  level) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(length);
    return out;
}

// size must be the exact inflated length: a smaller buffer makes uncompress fail, and a shorter
// result fails the length check, so both throw.
std::string zlibUncompress(const std::string& stream, std::size_t size) {
    std::string out(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                   reinterpret_cast<const Bytef*>(stream.data()),
                   static_cast<uLong>(stream.size())) != Z_OK ||
        length != size)
        throw std::runtime_error("uncompress failed");
    return out;
}

std::uint32_t crcOf(const std::string& bytes) {
    // crc32(0L, Z_NULL, 0) yields zlib's initial CRC value, which is then run over all the bytes.
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                            reinterpret_cast<const Bytef*>(bytes.data()),
                                            static_cast<uInt>(bytes.size())));
}

namespace {

// Least significant byte first: 0x01020304 becomes the bytes 04 03 02 01.
std::string le32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::uint32_t readLe32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Walks from the highest byte down, so each shift moves the earlier bytes up; bytes 04 03 02
    // 01 read back as 0x01020304.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A 256-byte field: a length byte, then the text, then the tail, then zeros; text and tail
// together are expected to fit in 255 bytes.
std::string shortStringField(const std::string& text, const std::string& tail) {
    std::string field(256, '\0');
    field[0] = static_cast<char>(text.size());
    field.replace(1, text.size(), text);
    field.replace(1 + text.size(), tail.size(), tail);
    return field;
}

std::string readShortString(const std::string& field) {
    return field.substr(1, static_cast<unsigned char>(field[0]));
}

} // namespace

// 256 name bytes, 256 folder bytes, four 4-byte numbers, the raw and level bytes and two zero
// bytes make the 532-byte record that parseArchive reads.
std::string encodeRecordFields(const RecordFields& record) {
    std::string bytes = shortStringField(record.name, record.nameTail);
    // An empty folder is written as 256 zero bytes, the same as a short string of length zero.
    bytes += record.folder.empty() ? std::string(256, '\0') : shortStringField(record.folder, "");
    bytes += le32(record.size) + le32(record.storedSize) + le32(record.offset) + le32(record.crc);
    bytes += static_cast<char>(record.raw);
    bytes += static_cast<char>(record.level);
    bytes += std::string(2, '\0');
    return bytes;
}

// Five 4-byte numbers, the compression flag and 15 padding bytes give the 36-byte trailer.
std::string encodeTrailerFields(const TrailerFields& trailer) {
    std::string bytes = le32(trailer.crc) + le32(trailer.count) + le32(trailer.version) +
                        le32(trailer.registrySize) + le32(trailer.registryOffset);
    bytes += static_cast<char>(trailer.registryCompressed);
    std::string padding = trailer.padding;
    // Shorter padding is filled with zeros and longer padding is cut, so the trailer is always 36
    // bytes.
    padding.resize(15, '\0');
    return bytes + padding;
}

std::string buildArchiveFromRecords(const std::string& data,
                                    const std::vector<RecordFields>& records, bool compressRegistry,
                                    int registryLevel) {
    std::string registry;
    for (const auto& record : records)
        registry += encodeRecordFields(record);
    TrailerFields trailer;
    trailer.count = static_cast<std::uint32_t>(records.size());
    trailer.version = 1;
    // The registry starts right after the member data.
    trailer.registryOffset = static_cast<std::uint32_t>(data.size());
    // registrySize is set only for a deflated registry; parseArchive takes the registry's end from
    // the trailer's position, not from this field.
    if (compressRegistry) {
        registry = zlibCompress(registry, registryLevel);
        trailer.registrySize = static_cast<std::uint32_t>(registry.size());
        trailer.registryCompressed = 1;
    }
    std::string archive = data + registry;
    // The CRC is taken after the registry is deflated, over the data and registry but not the
    // trailer.
    trailer.crc = crcOf(archive);
    return archive + encodeTrailerFields(trailer);
}

std::string buildArchive(const std::vector<MemberSpec>& members, bool compressRegistry) {
    std::string data;
    std::vector<RecordFields> records;
    for (const auto& member : members) {
        RecordFields record;
        record.name = member.name;
        record.nameTail = member.nameTail;
        record.folder = member.folder;
        record.size = static_cast<std::uint32_t>(member.content.size());
        // Offsets are the running length of the data, so members lie back to back from offset 0.
        record.offset = static_cast<std::uint32_t>(data.size());
        // The CRC is of the original content, not of the stored bytes.
        record.crc = crcOf(member.content);
        std::string stored =
            member.deflate ? zlibCompress(member.content, member.zlibLevel) : member.content;
        record.storedSize = static_cast<std::uint32_t>(stored.size());
        record.raw = member.deflate ? 0 : 1;
        // Raw members record level 0; deflated ones record the ordinal that names the level, apart
        // from the zlib level actually used.
        record.level = member.deflate ? member.levelOrdinal : 0;
        data += stored;
        records.push_back(record);
    }
    return buildArchiveFromRecords(data, records, compressRegistry);
}

void fixTrailerCrc(std::string& archive) {
    // The trailer's CRC is its first 4 bytes; the archive must be at least 36 bytes long.
    std::size_t covered = archive.size() - 36;
    archive.replace(covered, 4, le32(crcOf(archive.substr(0, covered))));
}

ParsedArchive parseArchive(const std::string& archive) {
    ParsedArchive parsed;
    std::size_t at = archive.size() - 36;
    parsed.trailer.crc = readLe32(archive, at);
    parsed.trailer.count = readLe32(archive, at + 4);
    parsed.trailer.version = readLe32(archive, at + 8);
    parsed.trailer.registrySize = readLe32(archive, at + 12);
    parsed.trailer.registryOffset = readLe32(archive, at + 16);
    parsed.trailer.registryCompressed = static_cast<std::uint8_t>(archive[at + 20]);
    parsed.trailer.padding = archive.substr(at + 21, 15);
    // The registry runs from its offset up to the trailer.
    std::string registry =
        archive.substr(parsed.trailer.registryOffset, at - parsed.trailer.registryOffset);
    parsed.registryBytes = parsed.trailer.registryCompressed
                               ? zlibUncompress(registry, parsed.trailer.count * 532u)
                               : registry;
    for (std::uint32_t i = 0; i < parsed.trailer.count; ++i) {
        std::string bytes = parsed.registryBytes.substr(i * 532u, 532);
        RecordFields record;
        record.name = readShortString(bytes.substr(0, 256));
        // The tail is what follows the name within the 256-byte field; for "Notes.txt" (9 bytes)
        // it is the 246 bytes from offset 10.
        record.nameTail = bytes.substr(1 + record.name.size(), 255 - record.name.size());
        record.folder = bytes.substr(256, 256); // the whole field, to check it is zero
        record.size = readLe32(bytes, 512);
        record.storedSize = readLe32(bytes, 516);
        record.offset = readLe32(bytes, 520);
        record.crc = readLe32(bytes, 524);
        record.raw = static_cast<std::uint8_t>(bytes[528]);
        record.level = static_cast<std::uint8_t>(bytes[529]);
        if (bytes[530] != 0 || bytes[531] != 0)
            throw std::runtime_error("record bytes 530 and 531 are not zero");
        parsed.records.push_back(record);
    }
    return parsed;
}

} // namespace vesk::test
