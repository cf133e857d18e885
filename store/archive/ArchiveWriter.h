#pragma once

#include "archive/ArchiveFormat.h"
#include "archive/TempFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vesk {

class FileDescriptor;

// Builds a complete archive in a temporary file beside the target and puts it in place in one
// rename, so that the target is either its old self or the whole new archive. Every failure
// throws ArchiveError and leaves no temporary file.
class ArchiveWriter {
public:
    explicit ArchiveWriter(const std::filesystem::path& archive);

    // Copies the first `length` bytes of an open archive: the member data it already holds.
    void copyMemberData(const FileDescriptor& archive, std::uint64_t length);
    // Appends the source file as the next member named `name`: deflated when that makes it
    // strictly smaller, else as it stands. Returns the member's record.
    TArchiveRecord addMember(const std::filesystem::path& source, const std::string& name,
                             TFileCompressionLevel level);
    // Appends the registry and the trailer, flushes the file to the disk and renames it over
    // the target.
    void finish(const std::vector<TArchiveRecord>& records, TFileCompressionLevel level);

private:
    class SourceFile;

    // Appends the source deflated and fills in the record; false, leaving what it wrote for the
    // caller to cut off, when the result would not be strictly smaller than the source.
    bool appendDeflated(SourceFile& input, TFileCompressionLevel level, TArchiveRecord& record);
    // Appends the source as it stands and fills in the record.
    void appendRaw(SourceFile& input, TArchiveRecord& record);
    // Appends bytes that are already part of the CRC kept in crc_.
    void writeCounted(const void* data, std::size_t length);
    void checkArchiveSize() const;
    [[noreturn]] void failWrite() const;

    std::filesystem::path archive_;
    TempFile file_;
    unsigned long crc_; // CRC-32 of everything written so far
};

} // namespace vesk
