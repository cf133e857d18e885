// vesk-archive: makes, lists, verifies and unpacks game files and saved positions from the
// command line, through the same routines the player uses.
#include "archive/ArchiveError.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

// main returns 1 when any exception reaches it; 2 is returned wherever usage() rejects the command
// line; every command that finishes returns 0.
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Index order matters: levelNamed casts a position to TFileCompressionLevel, and list prints
// levelNames[record.Level], so entry i must name level i.
const char* const levelNames[] = {"none", "fastest", "default", "maximum"};

// Always returns exitUsage, so callers can simply return usage().
int usage() {
    std::cerr << "usage: vesk-archive pack [--level none|fastest|default|maximum] ARCHIVE FILE...\n"
                 "       vesk-archive list ARCHIVE\n"
                 "       vesk-archive verify ARCHIVE\n"
                 "       vesk-archive unpack ARCHIVE DIR\n";
    return exitUsage;
}

// Matches the name exactly: "default" gives level 2, while any other text, including "Default",
// gives nullopt.
std::optional<TFileCompressionLevel> levelNamed(const std::string& name) {
    for (int i = 0; i < 4; ++i) {
        if (name == levelNames[i])
            return static_cast<TFileCompressionLevel>(i);
    }
    return std::nullopt;
}

// Opens an existing archive; an empty name counts as a missing file.
void open(TZLBArchive& archive, const fs::path& name) {
    // A failed open becomes an ArchiveError, so main prints its message and exits with 1.
    if (!archive.OpenArchive(name))
        throw ArchiveError("Archive file not found");
}

int pack(const std::vector<std::string>& args) {
    // Without --level the archive is packed at the maximum level.
    TFileCompressionLevel level = TFileCompressionLevel::fcMaximum;
    std::size_t next = 0;
    // --level is recognised only as the first argument after pack. For example, {--level, none,
    // a.vsk, x} sets level none and moves next to 2.
    if (next < args.size() && args[next] == "--level") {
        if (next + 1 >= args.size())
            return usage();
        auto named = levelNamed(args[next + 1]);
        if (!named)
            return usage();
        level = *named;
        next += 2;
    }
    // An archive and at least one file must follow the options: {--level, none, a.vsk} has size 3,
    // which is less than 4, so it gives usage.
    if (args.size() < next + 2)
        return usage();
    fs::path archive = args[next];
    std::vector<fs::path> files(args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end());
    PackFileList(files, archive, level);
    return 0;
}

int list(const fs::path& name) {
    TZLBArchive archive;
    open(archive, name);
    for (int i = 0; i < archive.FileCount(); ++i) {
        TArchiveRecord record = archive.GetFileRecord(i);
        std::cout << record.Name << '\t' << record.Size << '\t' << record.StoredSize << '\t';
        // A raw record prints "raw"; a level beyond the four named ones is printed as its number.
        if (record.Raw)
            std::cout << "raw";
        else if (record.Level < 4)
            std::cout << levelNames[record.Level];
        else
            std::cout << int{record.Level};
        std::cout << '\n';
    }
    return 0;
}

// Swallows what it is given: verifying only needs the bytes to pass through the CRC check.
class DiscardBuffer : public std::streambuf {
protected:
    // Reports every byte as taken and never returns end-of-file, so the sink stream never fails
    // while files are extracted into it.
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

int verify(const fs::path& name) {
    TZLBArchive archive;
    open(archive, name);
    // Set before any extraction, so each file's bytes pass the CRC check on their way into the
    // discard buffer. The count line is reached only when every extraction returns.
    archive.CheckCRC = true;
    DiscardBuffer discard;
    std::ostream sink(&discard);
    for (int i = 0; i < archive.FileCount(); ++i)
        archive.ExtractToStream(i, sink);
    std::cout << archive.FileCount() << " files verified\n";
    return 0;
}

// Unpacks into the folder, made when it does not exist (its parent must); a folder made here
// goes again, when still empty, should the archive not unpack.
int unpack(const fs::path& archive, const fs::path& folder) {
    std::error_code ec;
    // create_directory returns false when the folder already exists, so made records whether this
    // run created it. Errors go to ec and are judged by the is_directory test that follows.
    const bool made = fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec))
        throw ArchiveError("Unable to create destination path");
    try {
        UnpackArchive(archive, folder, fs::path());
    } catch (const ArchiveError&) {
        // Only a folder made here is removed; remove leaves a non-empty folder in place. The error
        // is then rethrown to main.
        if (made)
            fs::remove(folder, ec);
        throw;
    }
    return 0;
}

int run(const std::vector<std::string>& args) {
    if (args.empty())
        return usage();
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // pack checks its own arguments; the other commands need an exact argument count. Any mismatch
    // or unknown command falls through to usage.
    if (command == "pack")
        return pack(rest);
    if (command == "list" && rest.size() == 1)
        return list(rest[0]);
    if (command == "verify" && rest.size() == 1)
        return verify(rest[0]);
    if (command == "unpack" && rest.size() == 2)
        return unpack(rest[0], rest[1]);
    return usage();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return exitFailure;
    }
}
