#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

// How hard members and the registry are deflated; handed to zlib as levels 0, 1, the library
// default and 9.
enum class TFileCompressionLevel : std::uint8_t { fcNone, fcFastest, fcDefault, fcMaximum };

int zlibLevel(TFileCompressionLevel level);

// The byte layout of an archive: member data back to back, then the registry of member
// records (a zlib stream, or the raw records), then a fixed trailer. All integers are
// little-endian; sizes and offsets are 32-bit, and an archive and each member stay below 2 GB.
namespace archive_format {

constexpr std::size_t recordSize = 532;
constexpr std::size_t trailerSize = 36;
constexpr std::size_t maxNameLength = 255;
// Largest member, and largest archive, the 32-bit fields can describe.
constexpr std::uint64_t maxFileSize = 0x7FFFFFFF;
// Most members an archive may hold. A deflated registry can back about a thousand records
// per byte; the limit keeps what a small, hostile file can cost in memory and time low.
constexpr std::uint32_t maxMemberCount = 65535;
// Deflate never packs more than 1032 bytes into one, so a stream claiming more is broken.
constexpr std::uint64_t maxDeflateRatio = 1032;

using RecordBytes = std::array<unsigned char, recordSize>;
using TrailerBytes = std::array<unsigned char, trailerSize>;

} // namespace archive_format

// One member record of the registry.
struct TArchiveRecord {
    std::string Name;             // the file name without folder, at most 255 bytes
    std::string Folder;           // the stored folder; empty unless the writer stored one
    std::uint32_t Size = 0;       // uncompressed size in bytes
    std::uint32_t StoredSize = 0; // bytes the member takes in the archive
    std::uint32_t Offset = 0;     // where its data start, from the start of the file
    std::uint32_t Crc = 0;        // CRC-32 of the uncompressed bytes
    bool Raw = false;             // the data are the uncompressed bytes, not a zlib stream
    std::uint8_t Level = 0;       // level ordinal of a compressed member; 0 for a raw one
};

// The last bytes of the file.
struct TArchiveTrailer {
    std::uint32_t Crc = 0;            // CRC-32 of every byte before the trailer
    std::uint32_t Count = 0;          // number of member records
    std::uint32_t Version = 1;        // always 1
    std::uint32_t RegistrySize = 0;   // bytes of the deflated registry; 0 for a raw one
    std::uint32_t RegistryOffset = 0; // where the registry starts (= end of the member data)
    bool RegistryCompressed = false;
};

archive_format::RecordBytes encodeRecord(const TArchiveRecord& record);
// Reads the fields as they stand; bytes after a name's length are ignored.
TArchiveRecord decodeRecord(const unsigned char* bytes);

archive_format::TrailerBytes encodeTrailer(const TArchiveTrailer& trailer);
TArchiveTrailer decodeTrailer(const unsigned char* bytes);

// True when `name` can stand as one file name inside a destination folder: not empty, not "."
// or "..", at most 255 bytes, and free of "/", "\\", ":" and control characters.
bool isPlainMemberName(std::string_view name);

} // namespace vesk
