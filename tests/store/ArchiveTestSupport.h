#pragma once

// Helpers for the archive tests: file contents, and an archive encoder and
// decoder written straight from the byte layout, independent of the code under test, so that
// tests can check what the writer produced and hand the reader archives of any shape.
#include "ScratchFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vesk::test {

// Contents: text that deflates well, bytes that do not deflate at all, and a mixture.
std::string compressibleText(std::size_t size);
std::string randomBytes(std::size_t size, std::uint32_t seed = 1);

std::string zlibCompress(const std::string& bytes, int level);
std::string zlibUncompress(const std::string& stream, std::size_t size);
std::uint32_t crcOf(const std::string& bytes);

// One member record, field by field, as the layout describes it.
struct RecordFields {
    std::string name;
    std::string nameTail; // bytes left in the name field after the name (normally zeros)
    std::string folder;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t offset = 0;
    std::uint32_t crc = 0;
    std::uint8_t raw = 0;
    std::uint8_t level = 0;
};

struct TrailerFields {
    std::uint32_t crc = 0;
    std::uint32_t count = 0;
    std::uint32_t version = 0;
    std::uint32_t registrySize = 0;
    std::uint32_t registryOffset = 0;
    std::uint8_t registryCompressed = 0;
    std::string padding; // the 15 bytes after the flag
};

std::string encodeRecordFields(const RecordFields& record);
std::string encodeTrailerFields(const TrailerFields& trailer);

// A member to put into a hand-made archive: its content, stored raw or deflated at zlib level.
struct MemberSpec {
    std::string name;
    std::string content;
    bool deflate = false;
    int zlibLevel = 9;             // the level handed to zlib
    std::uint8_t levelOrdinal = 3; // the level the record names
    std::string folder;
    std::string nameTail;
};

// Builds a complete, valid archive, its registry deflated or raw.
std::string buildArchive(const std::vector<MemberSpec>& members, bool compressRegistry = true);
// Builds an archive from records as given (no checks), after the data bytes; a compressed
// registry is deflated at zlib level `registryLevel`.
std::string buildArchiveFromRecords(const std::string& data,
                                    const std::vector<RecordFields>& records, bool compressRegistry,
                                    int registryLevel = 9);
// Writes the CRC of the bytes before the trailer into the trailer.
void fixTrailerCrc(std::string& archive);

// An archive taken apart: the trailer, the records and the raw registry bytes.
struct ParsedArchive {
    TrailerFields trailer;
    std::vector<RecordFields> records;
    std::string registryBytes; // the registry records, inflated when stored deflated
};
ParsedArchive parseArchive(const std::string& archive);

} // namespace vesk::test
