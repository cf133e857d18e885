/*
 * Converts archive records and the trailer to and from fixed little-endian byte layouts. A
 * 532-byte record holds two 256-byte length-prefixed strings (name at 0, folder at 256), four
 * 32-bit fields from byte 512, and the raw and level bytes at 528 and 529. The trailer holds five
 * 32-bit fields and a compression flag at byte 20. The file also maps compression levels to zlib
 * levels and checks that a member name can stand alone in a folder.
 */
#include "archive/ArchiveFormat.h"

#include <zlib.h>

namespace vesk {

using namespace archive_format;

int zlibLevel(TFileCompressionLevel level) {
    switch (level) {
    case TFileCompressionLevel::fcNone:
        return 0;
    case TFileCompressionLevel::fcFastest:
        return 1;
    case TFileCompressionLevel::fcDefault:
        // Z_DEFAULT_COMPRESSION lets zlib choose its own default level.
        return Z_DEFAULT_COMPRESSION;
    case TFileCompressionLevel::fcMaximum:
        break;
    }
    // fcMaximum, and any value outside the enum, maps to 9.
    return 9;
}

namespace {

void putUInt32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t getUInt32(const unsigned char* at) {
    std::uint32_t value = 0;
    // Reading runs from byte 3 down, so at[0] ends up in the lowest eight bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// A length byte followed by the characters, in a 256-byte field.
void putShortString(unsigned char* at, const std::string& text) {
    // Longer names are cut to 255 bytes, so the length always fits in one byte.
    std::size_t length = text.size() < maxNameLength ? text.size() : maxNameLength;
    at[0] = static_cast<unsigned char>(length);
    for (std::size_t i = 0; i < length; ++i)
        at[1 + i] = static_cast<unsigned char>(text[i]);
}

std::string getShortString(const unsigned char* at) {
    // The length byte is at most 255, so the read stays inside the 256-byte field.
    return std::string(reinterpret_cast<const char*>(at + 1), at[0]);
}

} // namespace

RecordBytes encodeRecord(const TArchiveRecord& record) {
    // Zero-initialised, so unwritten bytes stay zero, including record bytes 530 and 531 and an
    // empty folder, which decodes as "".
    RecordBytes bytes{};
    putShortString(&bytes[0], record.Name);
    if (!record.Folder.empty())
        putShortString(&bytes[256], record.Folder);
    putUInt32(&bytes[512], record.Size);
    putUInt32(&bytes[516], record.StoredSize);
    putUInt32(&bytes[520], record.Offset);
    putUInt32(&bytes[524], record.Crc);
    bytes[528] = record.Raw ? 1 : 0;
    // A raw record stores level 0 whatever its Level field holds.
    bytes[529] = record.Raw ? 0 : record.Level;
    return bytes;
}

TArchiveRecord decodeRecord(const unsigned char* bytes) {
    TArchiveRecord record;
    record.Name = getShortString(bytes);
    record.Folder = getShortString(bytes + 256);
    record.Size = getUInt32(bytes + 512);
    record.StoredSize = getUInt32(bytes + 516);
    record.Offset = getUInt32(bytes + 520);
    record.Crc = getUInt32(bytes + 524);
    record.Raw = bytes[528] != 0;
    record.Level = bytes[529];
    return record;
}

TrailerBytes encodeTrailer(const TArchiveTrailer& trailer) {
    // Trailer bytes 21 to 35 are never written and remain zero.
    TrailerBytes bytes{};
    putUInt32(&bytes[0], trailer.Crc);
    putUInt32(&bytes[4], trailer.Count);
    putUInt32(&bytes[8], trailer.Version);
    putUInt32(&bytes[12], trailer.RegistrySize);
    putUInt32(&bytes[16], trailer.RegistryOffset);
    bytes[20] = trailer.RegistryCompressed ? 1 : 0;
    return bytes;
}

TArchiveTrailer decodeTrailer(const unsigned char* bytes) {
    TArchiveTrailer trailer;
    trailer.Crc = getUInt32(bytes);
    trailer.Count = getUInt32(bytes + 4);
    trailer.Version = getUInt32(bytes + 8);
    trailer.RegistrySize = getUInt32(bytes + 12);
    trailer.RegistryOffset = getUInt32(bytes + 16);
    trailer.RegistryCompressed = bytes[20] != 0;
    return trailer;
}

bool isPlainMemberName(std::string_view name) {
    if (name.empty() || name.size() > maxNameLength || name == "." || name == "..")
        return false;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above pass, so multi-byte UTF-8 names are accepted.
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

} // namespace vesk
