// Writes the starting corpus of archive_fuzz into a folder: small archives at each level, with
// deflated and raw members, one with a raw registry whose records the fuzzer can change
// directly, and two that the registry checks refuse.
#include "archive/ArchiveFormat.h"
#include "archive/zlibUser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                            reinterpret_cast<const Bytef*>(bytes.data()),
                                            static_cast<uInt>(bytes.size())));
}

// An archive with a raw registry whose records the fuzzer can change directly: one raw member
// of the same content under each name, and a trailer that claims `count` members (the number
// of names when 0).
std::string rawRegistryArchive(const std::vector<std::string>& names, std::uint32_t count = 0) {
    const std::string content = "a room, a door and a key";
    std::string archive;
    std::string registry;
    for (const std::string& name : names) {
        TArchiveRecord record;
        record.Name = name;
        record.Size = static_cast<std::uint32_t>(content.size());
        record.StoredSize = record.Size;
        record.Offset = static_cast<std::uint32_t>(archive.size());
        record.Crc = crcOf(content);
        record.Raw = true;
        auto recordBytes = encodeRecord(record);
        registry.append(recordBytes.begin(), recordBytes.end());
        archive += content;
    }
    TArchiveTrailer trailer;
    trailer.Count = count != 0 ? count : static_cast<std::uint32_t>(names.size());
    trailer.RegistryOffset = static_cast<std::uint32_t>(archive.size());
    archive += registry;
    trailer.Crc = crcOf(archive);
    auto trailerBytes = encodeTrailer(trailer);
    return archive + std::string(trailerBytes.begin(), trailerBytes.end());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: archive_fuzz_seeds FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path sources = folder / "sources";
    fs::create_directories(sources);
    std::string text;
    for (int i = 0; text.size() < 600; ++i)
        text += "room " + std::to_string(i % 7) + " north lantern ";
    writeFile(sources / "vesk.XML", text);
    writeFile(sources / "pic.jpg", std::string("\xFF\xD8\xFF\xE0\x10\x4A\x46\x49\x46\x00\x01", 11));
    writeFile(sources / "empty.txt", "");

    const std::vector<fs::path> files{sources / "vesk.XML", sources / "pic.jpg",
                                      sources / "empty.txt"};
    const char* levelNames[] = {"none", "fastest", "default", "maximum"};
    for (int level = 0; level < 4; ++level)
        PackFileList(files, folder / (std::string("seed-") + levelNames[level]),
                     static_cast<TFileCompressionLevel>(level));
    writeFile(folder / "seed-raw-registry", rawRegistryArchive({"INITIAL.VSK"}));
    // Refused: more members than an archive may hold, and one name twice ignoring case.
    writeFile(folder / "seed-too-many-members", rawRegistryArchive({"vesk.XML"}, 65536));
    writeFile(folder / "seed-name-twice", rawRegistryArchive({"vesk.XML", "VESK.xml"}));
    fs::remove_all(sources);
    return 0;
}
