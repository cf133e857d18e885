#include "archive/ZLIBArchive.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveWriter.h"
#include "archive/TempFile.h"
#include "dataset/TextCase.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <unordered_set>
#include <utility>
#include <zlib.h>

namespace vesk {

namespace fs = std::filesystem;
using namespace archive_format;

namespace {

constexpr std::size_t chunkSize = 256 * 1024;
constexpr std::size_t recordsPerBatch = 128;

[[noreturn]] void failCorrupted() {
    throw ArchiveError("The archive file appears to be corrupted");
}

[[noreturn]] void failFileList() {
    throw ArchiveError("Unable to read archive file list");
}

uInt toUInt(std::size_t length) {
    return static_cast<uInt>(length);
}

// Hands out the bytes of a region of the file in chunks, for an inflater.
class RegionReader {
public:
    RegionReader(const FileDescriptor& file, std::uint64_t offset, std::uint64_t length)
        : file_(file), position_(offset), end_(offset + length),
          buffer_(new unsigned char[chunkSize]) {}

    // Refills the stream's input; false when the region is used up or cannot be read.
    bool refill(z_stream& z) {
        if (position_ >= end_)
            return false;
        std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, end_ - position_));
        if (!file_.readExactlyAt(position_, buffer_.get(), want)) {
            readError_ = lastSystemError();
            return false;
        }
        position_ += want;
        z.next_in = buffer_.get();
        z.avail_in = toUInt(want);
        return true;
    }

    // The system's error of a read that failed; empty when none did.
    const std::error_code& readError() const { return readError_; }

private:
    const FileDescriptor& file_;
    std::error_code readError_;
    std::uint64_t position_;
    std::uint64_t end_;
    std::unique_ptr<unsigned char[]> buffer_;
};

struct InflateStream {
    z_stream stream{};
    bool ready = false;
    InflateStream() { ready = inflateInit(&stream) == Z_OK; }
    ~InflateStream() {
        if (ready)
            inflateEnd(&stream);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

// Inflates into out[0, length) from the region; false when the stream is broken, ends early or
// the region runs out first. Stops once `length` bytes are out, whatever follows.
bool inflateExactly(InflateStream& inflater, RegionReader& input, unsigned char* out,
                    std::size_t length) {
    z_stream& z = inflater.stream;
    z.next_out = out;
    z.avail_out = toUInt(length);
    while (z.avail_out > 0) {
        if (z.avail_in == 0 && !input.refill(z))
            return false;
        int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            if (z.avail_out > 0)
                return false;
        } else if (result != Z_OK && !(result == Z_BUF_ERROR && z.avail_in == 0)) {
            return false;
        }
    }
    return true;
}

// True when the stream ends here, with no further output.
bool streamEndsHere(InflateStream& inflater, RegionReader& input) {
    z_stream& z = inflater.stream;
    unsigned char spare = 0;
    for (;;) {
        z.next_out = &spare;
        z.avail_out = 1;
        int result = inflate(&z, Z_NO_FLUSH);
        if (z.avail_out == 0)
            return false;
        if (result == Z_STREAM_END)
            return true;
        if (result == Z_BUF_ERROR && z.avail_in == 0) {
            if (!input.refill(z))
                return false;
        } else if (result != Z_OK) {
            return false;
        }
    }
}

} // namespace

TZLBArchive::~TZLBArchive() {
    CloseArchive();
}

void TZLBArchive::requireOpen() const {
    if (fileName_.empty())
        throw ArchiveError("No archive is currently open");
}

bool TZLBArchive::OpenArchive(const fs::path& fileName) {
    CloseArchive();
    if (fileName.empty())
        return false;
    // Without blocking, so that a pipe or device given as the name is refused, not waited on.
    FileDescriptor file = FileDescriptor::open(fileName, O_RDONLY | O_NONBLOCK);
    if (!file.valid() && (errno == ENOENT || errno == ENOTDIR))
        throw ArchiveError("Archive file not found", lastSystemError());
    struct stat info {};
    if (!file.valid() || fstat(file.get(), &info) != 0)
        throw ArchiveError("Unable to open file (" + fileName.string() + ")", lastSystemError());
    if (!S_ISREG(info.st_mode))
        throw ArchiveError("Unable to open file (" + fileName.string() + ")");
    file_ = std::move(file);
    fileName_ = fileName;
    try {
        const auto fileSize = static_cast<std::uint64_t>(info.st_size);
        if (fileSize < trailerSize)
            failCorrupted();
        const std::uint64_t covered = fileSize - trailerSize;
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[chunkSize]);
        unsigned long crc = crc32(0L, Z_NULL, 0);
        for (std::uint64_t position = 0; position < covered;) {
            std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, covered - position));
            if (!file_.readExactlyAt(position, buffer.get(), want))
                throw ArchiveError("Unable to open file (" + fileName.string() + ")",
                                   lastSystemError());
            crc = crc32(crc, buffer.get(), toUInt(want));
            position += want;
        }
        TrailerBytes trailerBytes;
        if (!file_.readExactlyAt(covered, trailerBytes.data(), trailerSize))
            failCorrupted();
        TArchiveTrailer trailer = decodeTrailer(trailerBytes.data());
        if (trailer.Crc != crc)
            failCorrupted();
        trailer_ = trailer;
        readRegistry(covered);
    } catch (...) {
        CloseArchive();
        throw;
    }
    return true;
}

void TZLBArchive::readRegistry(std::uint64_t registryEnd) {
    if (trailer_.RegistryOffset > registryEnd)
        failFileList();
    const std::uint64_t area = registryEnd - trailer_.RegistryOffset;
    // The registry fills the space up to the trailer: the records themselves, or one zlib
    // stream of exactly the records.
    const std::uint64_t registryBytes = std::uint64_t{trailer_.Count} * recordSize;
    if (trailer_.Count > maxMemberCount ||
        (trailer_.RegistryCompressed ? registryBytes > area * maxDeflateRatio
                                     : registryBytes != area))
        failFileList();

    RegionReader input(file_, trailer_.RegistryOffset, area);
    InflateStream inflater;
    if (trailer_.RegistryCompressed && !inflater.ready)
        failFileList();
    std::vector<unsigned char> batch(recordsPerBatch * recordSize);
    // Members are matched by name ignoring case, and each lands in a file of its name: a name
    // that comes twice would overwrite a member with another.
    std::unordered_set<std::string> names;
    std::uint64_t position = trailer_.RegistryOffset;
    // Records are decoded and checked batch by batch, so a count that the registry cannot back
    // fails before it costs memory.
    for (std::uint64_t remaining = trailer_.Count; remaining > 0;) {
        std::size_t records =
            static_cast<std::size_t>(std::min<std::uint64_t>(recordsPerBatch, remaining));
        std::size_t length = records * recordSize;
        bool ok = trailer_.RegistryCompressed
                      ? inflateExactly(inflater, input, batch.data(), length)
                      : file_.readExactlyAt(position, batch.data(), length);
        if (!ok)
            failFileList();
        position += length;
        for (std::size_t i = 0; i < records; ++i) {
            TArchiveRecord record = decodeRecord(&batch[i * recordSize]);
            checkRecord(record);
            if (!names.insert(toUpperText(record.Name)).second)
                failFileList();
            records_.push_back(std::move(record));
        }
        remaining -= records;
    }
    if (trailer_.RegistryCompressed && !streamEndsHere(inflater, input))
        failFileList();
    checkMemberData();
}

// Each record alone lies inside the member data and unpacks to at most its stored size times
// what deflate can give (checkRecord); here the records must not share stored bytes. Together
// the two bound what all members unpack to by the member data's size times that ratio: without
// this check, a thousand records over one stored run would unpack to a thousand times as much.
void TZLBArchive::checkMemberData() const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stored; // from, to
    for (const TArchiveRecord& member : records_)
        if (member.StoredSize > 0)
            stored.emplace_back(member.Offset, member.Offset + member.StoredSize);
    std::sort(stored.begin(), stored.end());
    for (std::size_t i = 1; i < stored.size(); ++i)
        if (stored[i].first < stored[i - 1].second)
            failCorrupted();
}

void TZLBArchive::checkRecord(const TArchiveRecord& record) const {
    if (!isPlainMemberName(record.Name))
        failCorrupted();
    const std::uint32_t dataEnd = trailer_.RegistryOffset;
    if (record.Size > maxFileSize || record.Offset > dataEnd ||
        record.StoredSize > dataEnd - record.Offset)
        failFileList();
    const std::uint64_t mostBytes =
        record.Raw ? record.StoredSize : std::uint64_t{record.StoredSize} * maxDeflateRatio;
    if (record.Size > mostBytes)
        failFileList();
}

void TZLBArchive::CreateArchive(const fs::path& fileName, bool replaceExisting) {
    CloseArchive();
    if (fileName.empty())
        return;
    std::error_code ec;
    if (!replaceExisting && fs::exists(fs::symlink_status(fileName, ec)))
        throw ArchiveError("File already exists");
    fileName_ = fileName;
    isNew_ = true;
}

void TZLBArchive::AddFile(const fs::path& source) {
    AddFiles({ArchiveSource(source)});
}

void TZLBArchive::AddFiles(const std::vector<ArchiveSource>& sources) {
    requireOpen();
    if (sources.empty())
        return;
    // The reader refuses an archive of more members, so none is written.
    if (records_.size() + sources.size() > maxMemberCount)
        throw ArchiveError(TooManyMembersText);
    std::vector<std::string> names;
    for (const ArchiveSource& source : sources) {
        std::string name = source.memberName();
        if (!isPlainMemberName(name))
            throw ArchiveError("Invalid file name (" +
                               (source.Name.empty() ? source.File.string() : name) + ")");
        bool addedBefore = std::any_of(names.begin(), names.end(), [&](const std::string& earlier) {
            return sameTextIgnoringLatin1Case(earlier, name);
        });
        if (addedBefore || IndexOfFile(name) >= 0)
            throw ArchiveError("File already exists");
        names.push_back(std::move(name));
    }

    std::vector<TArchiveRecord> records = records_;
    {
        ArchiveWriter writer(fileName_);
        if (!isNew_)
            writer.copyMemberData(file_, trailer_.RegistryOffset);
        for (std::size_t i = 0; i < sources.size(); ++i)
            records.push_back(writer.addMember(sources[i].File, names[i], CompressionLevel));
        writer.finish(records, CompressionLevel);
    }
    fs::path fileName = fileName_;
    OpenArchive(fileName);
}

void TZLBArchive::CloseArchive() {
    file_.close();
    records_.clear();
    isNew_ = false;
    trailer_ = TArchiveTrailer{};
    fileName_.clear();
}

int TZLBArchive::FileCount() const {
    requireOpen();
    return static_cast<int>(records_.size());
}

const TArchiveRecord& TZLBArchive::record(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size())
        throw ArchiveError("Index out of bounds");
    return records_[static_cast<std::size_t>(index)];
}

TArchiveRecord TZLBArchive::GetFileRecord(int index) const {
    return record(index);
}

int TZLBArchive::IndexOfFile(const std::string& name) const {
    requireOpen();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (sameTextIgnoringLatin1Case(records_[i].Folder + records_[i].Name, name))
            return static_cast<int>(i);
    }
    return -1;
}

void TZLBArchive::extract(int index, const Sink& sink) const {
    const TArchiveRecord& member = record(index);
    // A member that cannot be read is corrupt; when the system failed to read it, its error
    // goes with the text.
    auto failCorrupt = [index](std::error_code readError) {
        throw ArchiveError("File (" + std::to_string(index) + ") is corrupt", readError);
    };
    std::unique_ptr<unsigned char[]> out(new unsigned char[chunkSize]);
    unsigned long crc = crc32(0L, Z_NULL, 0);
    RegionReader input(file_, member.Offset, member.StoredSize);
    InflateStream inflater;
    if (!member.Raw && !inflater.ready)
        failCorrupt({});
    std::uint64_t position = member.Offset;
    for (std::uint64_t remaining = member.Size; remaining > 0;) {
        std::size_t length =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, remaining));
        if (member.Raw ? !file_.readExactlyAt(position, out.get(), length)
                       : !inflateExactly(inflater, input, out.get(), length))
            failCorrupt(member.Raw ? lastSystemError() : input.readError());
        if (CheckCRC)
            crc = crc32(crc, out.get(), toUInt(length));
        sink(out.get(), length);
        position += length;
        remaining -= length;
    }
    if (CheckCRC && crc != member.Crc)
        throw ArchiveError("File (" + std::to_string(index) + ") failed CRC check");
}

void TZLBArchive::ExtractToStream(int index, std::ostream& destination) {
    extract(index, [&destination](const unsigned char* data, std::size_t length) {
        destination.write(reinterpret_cast<const char*>(data),
                          static_cast<std::streamsize>(length));
    });
}

void TZLBArchive::ExtractFile(const fs::path& folder, int index, const std::string& fileName) {
    requireOpen();
    const TArchiveRecord& member = record(index);
    const std::string& name = fileName.empty() ? member.Name : fileName;
    if (!isPlainMemberName(name))
        throw ArchiveError("Invalid file name (" + name + ")");
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw ArchiveError("Unable to create destination path",
                           ec ? ec
                              : std::make_error_code(fs::exists(folder, ec)
                                                         ? std::errc::not_a_directory
                                                         : std::errc::no_such_file_or_directory));
    TempFile target(folder / name);
    extract(index, [&target](const unsigned char* data, std::size_t length) {
        target.write(data, length);
    });
    target.commit(false);
}

} // namespace vesk
