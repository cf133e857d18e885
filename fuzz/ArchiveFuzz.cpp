// Opens the input as an archive and extracts every member, to a stream and through the
// unpacking routine into a scratch folder. The trailer CRC of the input is put right first, so
// that mutations reach the registry and the member data instead of stopping at the CRC.
// Anything but an ArchiveError, or a file appearing anywhere but where a member belongs, is a
// failure.
#include "archive/ArchiveError.h"
#include "archive/ArchiveFormat.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <streambuf>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// Members larger than this in total are only extracted to a stream, not to files.
constexpr std::uint64_t fileExtractionLimit = 1 << 20;

int archiveFd = -1;
fs::path archivePath;
fs::path scratch;

class CountingBuffer : public std::streambuf {
public:
    std::uint64_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::uint64_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
};

void removeScratch() {
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

// Every entry under the scratch folder must be a member's file in PData, or INITIAL.VSK
// beside it; everything is removed for the next run.
void checkAndClearScratch(const std::set<std::string>& names) {
    for (const auto& entry : fs::directory_iterator(scratch)) {
        const std::string name = entry.path().filename().string();
        if (name == "PData") {
            for (const auto& member : fs::directory_iterator(entry.path())) {
                if (!member.is_regular_file() || !names.count(member.path().filename().string()))
                    abort();
                fs::remove(member.path());
            }
        } else if (name == "INITIAL.VSK" && names.count(name) && entry.is_regular_file()) {
            fs::remove(entry.path());
        } else {
            abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    archiveFd = memfd_create("archive", MFD_CLOEXEC);
    std::string pattern = (fs::temp_directory_path() / "vesk-archive-fuzz-XXXXXX").string();
    if (archiveFd < 0 || !mkdtemp(pattern.data()))
        abort();
    archivePath = "/proc/self/fd/" + std::to_string(archiveFd);
    scratch = pattern;
    fs::create_directory(scratch / "PData");
    atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size >= archive_format::trailerSize) {
        const std::size_t covered = size - archive_format::trailerSize;
        uLong crc = crc32(crc32(0L, Z_NULL, 0), data, static_cast<uInt>(covered));
        for (int i = 0; i < 4; ++i)
            bytes[covered + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (8 * i));
    }
    if (ftruncate(archiveFd, 0) != 0 ||
        pwrite(archiveFd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        abort();

    TZLBArchive archive;
    archive.CheckCRC = true;
    try {
        archive.OpenArchive(archivePath);
    } catch (const ArchiveError&) {
        return 0;
    }
    std::uint64_t declared = 0;
    std::set<std::string> names;
    for (int i = 0; i < archive.FileCount(); ++i) {
        TArchiveRecord record = archive.GetFileRecord(i);
        declared += record.Size;
        names.insert(record.Name);
        CountingBuffer counter;
        std::ostream sink(&counter);
        try {
            archive.ExtractToStream(i, sink);
            if (counter.count != record.Size)
                abort();
        } catch (const ArchiveError&) {
        }
    }
    archive.CloseArchive();

    if (declared <= fileExtractionLimit) {
        try {
            UnpackArchive(archivePath, scratch, "PData");
        } catch (const ArchiveError&) {
        }
        checkAndClearScratch(names);
    }
    return 0;
}
