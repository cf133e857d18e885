#pragma once

#include "archive/ArchiveFormat.h"
#include "folder/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace vesk {

// A file to add to an archive and the name of its member: the file's own name when Name is
// empty. A plain path converts to one.
struct ArchiveSource {
    ArchiveSource(std::filesystem::path file, std::string name = {})
        : File(std::move(file)), Name(std::move(name)) {}
    // The member name the file is stored under.
    std::string memberName() const { return Name.empty() ? File.filename().string() : Name; }

    std::filesystem::path File;
    std::string Name;
};

// The error when an archive would hold more members than an archive may.
inline constexpr const char* TooManyMembersText = "An archive holds at most 65535 files";

// The archive container of game files, saved positions and the first position: member files
// back to back (each deflated when that makes it smaller), a registry of member records and a
// trailer with a CRC-32 of everything before it. Creates, reads, extends and unpacks such
// files. Every change is written to a new file beside the archive that then replaces it whole.
//
// Failures throw ArchiveError with the text to show. An archive that is opened is checked in
// full before it is used: the trailer CRC, the registry (at most 65,535 members, no name twice
// ignoring case), every member's name (one plain file name) and every member's place inside the
// member data, apart from every other member's, so extracting a member can neither leave the
// destination folder, nor overwrite another member, nor read outside its own data, and the
// members unpack to at most the member data's size times 1032 (what deflate can give).
class TZLBArchive {
public:
    // Level for members added and for the registry.
    TFileCompressionLevel CompressionLevel = TFileCompressionLevel::fcDefault;
    // Extraction checks each member's CRC-32.
    bool CheckCRC = false;

    TZLBArchive() = default;
    ~TZLBArchive();
    TZLBArchive(const TZLBArchive&) = delete;
    TZLBArchive& operator=(const TZLBArchive&) = delete;

    // Opens an existing archive; false for an empty name. Throws "Archive file not found",
    // "Unable to open file (NAME)", "The archive file appears to be corrupted" and "Unable to
    // read archive file list".
    bool OpenArchive(const std::filesystem::path& fileName);
    // Starts a new, empty archive under the name; nothing is written until a member is added.
    // Throws "File already exists" when the file exists, unless `replaceExisting` is set: then
    // the existing file stays as it is until the first write replaces it whole.
    void CreateArchive(const std::filesystem::path& fileName, bool replaceExisting = false);
    // Appends one member, named after the source's file name, and rewrites the archive.
    void AddFile(const std::filesystem::path& source);
    // Appends several members in order with one rewrite: all of them or, on failure, none.
    // Throws "No archive is currently open", "Invalid file name (NAME)" (the member name is no
    // plain file name), "File already exists" (a member of that name, ignoring case, is stored
    // or comes earlier in the list), "Unable to open file (SOURCE)" and "Unable to write file
    // (ARCHIVE)", and TooManyMembersText when the archive would hold more than 65,535 members;
    // a failure leaves the archive file as it was.
    void AddFiles(const std::vector<ArchiveSource>& sources);
    // Forgets the archive and its records.
    void CloseArchive();

    bool IsOpen() const { return !fileName_.empty(); }
    const std::filesystem::path& FileName() const { return fileName_; }
    // Throws "No archive is currently open".
    int FileCount() const;
    // Throws "Index out of bounds".
    TArchiveRecord GetFileRecord(int index) const;
    // Index of the member whose stored folder and name equal `name`, ignoring case; -1 when
    // absent. Throws "No archive is currently open".
    int IndexOfFile(const std::string& name) const;

    // Writes the member's uncompressed bytes to the stream. Throws "Index out of bounds",
    // "File (INDEX) is corrupt" and, with CheckCRC, "File (INDEX) failed CRC check".
    void ExtractToStream(int index, std::ostream& destination);
    // Extracts the member to a file in the folder named `fileName`, or the member's own name
    // when that is empty, replacing a file (or a link) of that name only once the member was
    // extracted whole; a failure leaves no partial file. Throws "No archive is currently open",
    // "Index out of bounds", "Invalid file name (NAME)" (`fileName` is no plain file name),
    // "Unable to create destination path" (no such folder), "Unable to write file (TARGET)" and
    // those of ExtractToStream.
    void ExtractFile(const std::filesystem::path& folder, int index,
                     const std::string& fileName = {});

private:
    using Sink = std::function<void(const unsigned char*, std::size_t)>;

    void readRegistry(std::uint64_t fileSize);
    void checkRecord(const TArchiveRecord& record) const;
    void checkMemberData() const;
    void extract(int index, const Sink& sink) const;
    const TArchiveRecord& record(int index) const;
    void requireOpen() const;

    std::filesystem::path fileName_; // empty: no archive open
    FileDescriptor file_;            // the open archive, read from while it stays open
    bool isNew_ = false;             // created but not yet written
    TArchiveTrailer trailer_;
    std::vector<TArchiveRecord> records_;
};

} // namespace vesk
