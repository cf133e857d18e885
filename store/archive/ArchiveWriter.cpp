/*
 * Builds an archive by appending members one at a time to an open file, then writing the registry
 * and trailer in finish. A running CRC, crc_, must cover every byte before the trailer. Bytes
 * written through writeCounted update it directly. Member data written by appendDeflated and
 * appendRaw is checksummed separately and merged in with crc32_combine. Each member is deflated
 * first; if the result does not end up smaller than the source, the file is cut back to the
 * member's offset and the source is copied raw. Any failure throws ArchiveError.
 */
#include "archive/ArchiveWriter.h"

#include "archive/ArchiveError.h"
#include "folder/FileDescriptor.h"

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace vesk {

namespace fs = std::filesystem;
using namespace archive_format;

namespace {

constexpr std::size_t chunkSize = 256 * 1024;

} // namespace

// A source file open for reading.
class ArchiveWriter::SourceFile {
public:
    explicit SourceFile(const fs::path& path)
        // Without blocking, so that a pipe or device is refused, not waited on.
        : path_(path), file_(FileDescriptor::open(path, O_RDONLY | O_NONBLOCK)) {
        struct stat info {};
        // The file must open and be statted; a directory, pipe or device then fails the S_ISREG
        // test with no system error attached.
        if (!file_.valid() || fstat(file_.get(), &info) != 0)
            failOpen(lastSystemError());
        if (!S_ISREG(info.st_mode))
            failOpen({});
        // This size is taken at open time; the copy loops count the bytes actually read.
        size_ = static_cast<std::uint64_t>(info.st_size);
    }

    std::uint64_t size() const { return size_; }

    // Reads up to `length` bytes; 0 at the end of the file.
    std::size_t read(unsigned char* buffer, std::size_t length) {
        ssize_t got = file_.readSome(buffer, length);
        if (got < 0)
            failOpen(lastSystemError());
        return static_cast<std::size_t>(got);
    }
    void rewind() {
        // lseek returns the new offset, which is 0 on success.
        if (lseek(file_.get(), 0, SEEK_SET) != 0)
            failOpen(lastSystemError());
    }

private:
    [[noreturn]] void failOpen(std::error_code systemError) const {
        throw ArchiveError("Unable to open file (" + path_.string() + ")", systemError);
    }

    fs::path path_;
    FileDescriptor file_;
    std::uint64_t size_ = 0;
};

namespace {

struct DeflateStream {
    z_stream stream{};
    bool ready = false;
    // ready records whether deflateInit succeeded, so that the destructor only ends a stream that
    // was initialised.
    explicit DeflateStream(int level) { ready = deflateInit(&stream, level) == Z_OK; }
    ~DeflateStream() {
        if (ready)
            deflateEnd(&stream);
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
};

uInt toUInt(std::size_t length) {
    return static_cast<uInt>(length);
}

} // namespace

ArchiveWriter::ArchiveWriter(const fs::path& archive)
    : archive_(archive), file_(archive), crc_(crc32(0L, Z_NULL, 0)) {}

void ArchiveWriter::failWrite() const {
    throw ArchiveError("Unable to write file (" + archive_.string() + ")");
}

void ArchiveWriter::checkArchiveSize() const {
    // The check runs after the bytes were written, so an oversize archive throws with its data
    // already on disk.
    if (file_.size() > maxFileSize)
        failWrite();
}

void ArchiveWriter::writeCounted(const void* data, std::size_t length) {
    file_.write(data, length);
    crc_ = crc32(crc_, static_cast<const Bytef*>(data), toUInt(length));
}

// Copies `length` bytes from the start of another archive file unchanged, chunk by chunk through
// writeCounted. For example, 600 KiB is read as chunks of 256, 256 and 88 KiB.
void ArchiveWriter::copyMemberData(const FileDescriptor& archive, std::uint64_t length) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[chunkSize]);
    for (std::uint64_t position = 0; position < length;) {
        std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, length - position));
        if (!archive.readExactlyAt(position, buffer.get(), want))
            throw ArchiveError("Unable to open file (" + archive_.string() + ")",
                               lastSystemError());
        writeCounted(buffer.get(), want);
        position += want;
    }
    checkArchiveSize();
}

TArchiveRecord ArchiveWriter::addMember(const fs::path& source, const std::string& name,
                                        TFileCompressionLevel level) {
    SourceFile input(source);
    if (input.size() > maxFileSize)
        failWrite();
    TArchiveRecord record;
    record.Name = name;
    // The member's data starts at the current end of the file.
    record.Offset = static_cast<std::uint32_t>(file_.size());
    // Level none never makes anything smaller.
    if (level == TFileCompressionLevel::fcNone || !appendDeflated(input, level, record)) {
        // This drops any partly written deflated bytes. crc_ needs no undo, because appendDeflated
        // merges its CRC only on success.
        file_.truncate(record.Offset);
        // The deflate attempt has already consumed the source, so reading restarts from byte 0.
        input.rewind();
        appendRaw(input, record);
    }
    checkArchiveSize();
    return record;
}

bool ArchiveWriter::appendDeflated(SourceFile& input, TFileCompressionLevel level,
                                   TArchiveRecord& record) {
    DeflateStream deflater(zlibLevel(level));
    if (!deflater.ready)
        failWrite();
    z_stream& z = deflater.stream;
    std::unique_ptr<unsigned char[]> in(new unsigned char[chunkSize]);
    std::unique_ptr<unsigned char[]> out(new unsigned char[chunkSize]);
    unsigned long sourceCrc = crc32(0L, Z_NULL, 0);
    unsigned long dataCrc = crc32(0L, Z_NULL, 0);
    std::uint64_t sourceBytes = 0;
    std::uint64_t written = 0;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        std::size_t got = input.read(in.get(), chunkSize);
        sourceBytes += got;
        if (sourceBytes > maxFileSize)
            failWrite();
        sourceCrc = crc32(sourceCrc, in.get(), toUInt(got));
        z.next_in = in.get();
        z.avail_in = toUInt(got);
        // Z_FINISH is sent only after a read returns 0. A 300 KiB file is read as 256 KiB, then 44
        // KiB, then 0, and the third pass finishes the stream.
        const int flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out.get();
            z.avail_out = toUInt(chunkSize);
            result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR)
                failWrite();
            const std::size_t produced = chunkSize - z.avail_out;
            file_.write(out.get(), produced);
            dataCrc = crc32(dataCrc, out.get(), toUInt(produced));
            written += produced;
            // Give up as soon as the result can no longer be smaller than the source.
            if (written >= input.size() && written >= sourceBytes)
                return false;
        } while (z.avail_out == 0 && result != Z_STREAM_END);
    }
    // Output equal to the source size also counts as no gain, so the member is stored raw.
    if (written >= sourceBytes)
        return false;
    record.Crc = static_cast<std::uint32_t>(sourceCrc);
    record.Size = static_cast<std::uint32_t>(sourceBytes);
    record.StoredSize = static_cast<std::uint32_t>(written);
    record.Raw = false;
    record.Level = static_cast<std::uint8_t>(level);
    // crc32_combine extends crc_ as if the `written` compressed bytes had been checksummed after
    // it.
    crc_ = crc32_combine(crc_, dataCrc, static_cast<z_off_t>(written));
    return true;
}

void ArchiveWriter::appendRaw(SourceFile& input, TArchiveRecord& record) {
    std::unique_ptr<unsigned char[]> in(new unsigned char[chunkSize]);
    unsigned long sourceCrc = crc32(0L, Z_NULL, 0);
    std::uint64_t sourceBytes = 0;
    // Writes go through file_.write rather than writeCounted; the CRC is merged once after the
    // loop.
    for (std::size_t got; (got = input.read(in.get(), chunkSize)) > 0;) {
        sourceBytes += got;
        if (sourceBytes > maxFileSize)
            failWrite();
        file_.write(in.get(), got);
        sourceCrc = crc32(sourceCrc, in.get(), toUInt(got));
    }
    record.Crc = static_cast<std::uint32_t>(sourceCrc);
    record.Size = static_cast<std::uint32_t>(sourceBytes);
    record.StoredSize = record.Size;
    record.Raw = true;
    record.Level = 0;
    // The data are the source bytes, so their CRC is the source's.
    crc_ = crc32_combine(crc_, sourceCrc, static_cast<z_off_t>(sourceBytes));
}

void ArchiveWriter::finish(const std::vector<TArchiveRecord>& records,
                           TFileCompressionLevel level) {
    std::vector<unsigned char> registry;
    registry.reserve(records.size() * recordSize);
    for (const TArchiveRecord& record : records) {
        RecordBytes bytes = encodeRecord(record);
        registry.insert(registry.end(), bytes.begin(), bytes.end());
    }

    TArchiveTrailer trailer;
    trailer.Count = static_cast<std::uint32_t>(records.size());
    trailer.RegistryOffset = static_cast<std::uint32_t>(file_.size());

    // The registry is deflated whole; should deflating fail, the raw records go instead.
    std::vector<unsigned char> deflated(compressBound(static_cast<uLong>(registry.size())));
    bool compressed = false;
    {
        // The registry uses finish's own level. fcNone maps to level 0, which still produces a
        // zlib stream, so the registry is then marked compressed.
        DeflateStream deflater(zlibLevel(level));
        if (deflater.ready) {
            z_stream& z = deflater.stream;
            z.next_in = registry.data();
            z.avail_in = toUInt(registry.size());
            z.next_out = deflated.data();
            z.avail_out = toUInt(deflated.size());
            if (deflate(&z, Z_FINISH) == Z_STREAM_END) {
                deflated.resize(z.total_out);
                compressed = true;
            }
        }
    }
    if (compressed) {
        writeCounted(deflated.data(), deflated.size());
        // RegistrySize is set only for a deflated registry; a raw one leaves it 0, and its length
        // is Count times 532.
        trailer.RegistrySize = static_cast<std::uint32_t>(deflated.size());
        trailer.RegistryCompressed = true;
    } else {
        writeCounted(registry.data(), registry.size());
    }
    // crc_ now covers the member data and the registry. The trailer itself is written without
    // updating it.
    trailer.Crc = static_cast<std::uint32_t>(crc_);
    TrailerBytes bytes = encodeTrailer(trailer);
    file_.write(bytes.data(), bytes.size());
    // This final check includes the trailer's 36 bytes.
    checkArchiveSize();
    file_.commit(true);
}

} // namespace vesk
