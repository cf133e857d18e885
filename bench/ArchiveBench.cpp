// Packing and unpacking a 20 MB game position through the archive container beside the same
// work done with plain zlib compress2/uncompress at the same level, in one run. Both sides read
// the source files and write their output files the same way (the packed file flushed to the
// disk, the unpacked files not), so the difference is what the container adds: CRCs, the
// registry and trailer, the deflated-or-raw decision, the temporary file and its rename, and
// the check of the archive when it is opened. The sides are compared by their CPU time (the
// wait for the disk is no work of either), and their repetitions run interleaved in a random
// order, so that a change in the machine's load falls on both. The overhead of each direction
// is printed last.
//
// Saving a position of a game database of 0.2, 2 and 10 MB is timed too, as a figure to read:
// the position packed at maximum compression, as saves are, and opened to check it.
//
// Run: build/check/bench/archive_bench
#include "archive/ArchiveError.h"
#include "archive/ArchiveFormat.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"
#include "dataset/Database.h"
#include "folder/FileDescriptor.h"
#include "gamedb/GameSchema.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    FileDescriptor file = FileDescriptor::open(path, O_RDONLY);
    if (!file.valid() || !file.readExactlyAt(0, bytes.data(), bytes.size()))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeAll(const fs::path& path, const std::string& bytes, bool flushToDisk) {
    FileDescriptor file = FileDescriptor::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file.valid() || !file.writeAll(bytes.data(), bytes.size()) ||
        (flushToDisk && fsync(file.get()) != 0) || !file.close())
        throw std::runtime_error("cannot write " + path.string());
}

// A game position of about 20 MB: a database of text records with pictures and sounds among
// them, a help file and the first position (an archive itself, so it does not deflate).
struct Game {
    fs::path folder;
    std::vector<fs::path> files;
    std::vector<std::size_t> sizes;

    Game() {
        std::string pattern = (fs::temp_directory_path() / "vesk-archive-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder");
        folder = pattern;
        fs::create_directories(folder / "PData");
        fs::create_directories(folder / "out" / "PData");

        std::mt19937 random(42);
        std::string database;
        for (int block = 0; database.size() < (16u << 20); ++block) {
            if (block % 4 == 1)
                database += picture(random, 96 * 1024);
            else if (block % 8 == 3)
                database += sound(random, 160 * 1024, block);
            else
                database += records(random, 256 * 1024);
        }
        database.resize(16u << 20);
        std::string help = records(random, 1u << 20);
        std::string initial = picture(random, 3u << 20);
        add("PData/vesk.XML", database);
        add("PData/help.chm", help);
        add("INITIAL.VOP", initial);
    }
    ~Game() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void add(const std::string& name, const std::string& content) {
        files.push_back(folder / name);
        sizes.push_back(content.size());
        writeAll(files.back(), content, false);
    }

    static std::string records(std::mt19937& random, std::size_t size) {
        static const char* const words[] = {"room",   "door", "north",  "lantern", "key",   "the",
                                            "dragon", "gold", "locked", "you see", "table", "a"};
        std::string text;
        while (text.size() < size) {
            text += "<r n=\"" + std::to_string(random() % 5000) + "\">";
            for (int w = 0; w < 12; ++w)
                text += std::string(words[random() % 12]) + ' ';
            text += "</r>\n";
        }
        text.resize(size);
        return text;
    }
    // Compressed image data: no redundancy left.
    static std::string picture(std::mt19937& random, std::size_t size) {
        std::string bytes(size, '\0');
        for (auto& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    // 16-bit PCM: a tone with a little noise.
    static std::string sound(std::mt19937& random, std::size_t size, int pitch) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            int sample = static_cast<int>(8000 * ((i / 2 * (pitch + 3)) % 200 < 100 ? 1 : -1)) +
                         static_cast<int>(random() % 64);
            bytes[i] = static_cast<char>(sample & 0xFF);
            bytes[i + 1] = static_cast<char>((sample >> 8) & 0xFF);
        }
        return bytes;
    }
};

Game& game() {
    static Game g;
    return g;
}

TFileCompressionLevel levelOf(const benchmark::State& state) {
    return static_cast<TFileCompressionLevel>(state.range(0));
}

void setBytes(benchmark::State& state) {
    std::size_t total = 0;
    for (std::size_t size : game().sizes)
        total += size;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(total));
}

std::string le32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

std::uint32_t readLe32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Each file read and compress2'd, the streams written to one file (each after its length),
// which is flushed to the disk.
void rawPack(const Game& g, int level) {
    std::string packed;
    for (const fs::path& file : g.files) {
        std::string source = readAll(file);
        uLongf length = compressBound(static_cast<uLong>(source.size()));
        std::string out(length, '\0');
        if (compress2(reinterpret_cast<Bytef*>(out.data()), &length,
                      reinterpret_cast<const Bytef*>(source.data()),
                      static_cast<uLong>(source.size()), level) != Z_OK)
            throw std::runtime_error("compress2 failed");
        out.resize(length);
        packed += le32(static_cast<std::uint32_t>(length)) + out;
    }
    writeAll(g.folder / "game.raw", packed, true);
}

// That file read, each stream uncompress'd and written to its own file.
void rawUnpack(const Game& g) {
    std::string packed = readAll(g.folder / "game.raw");
    std::size_t at = 0;
    for (std::size_t i = 0; i < g.files.size(); ++i) {
        uLong storedLength = readLe32(packed, at);
        at += 4;
        uLongf length = static_cast<uLongf>(g.sizes[i]);
        std::string out(length, '\0');
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                       reinterpret_cast<const Bytef*>(packed.data() + at), storedLength) != Z_OK)
            throw std::runtime_error("uncompress failed");
        at += storedLength;
        writeAll(g.folder / "out" / "PData" / g.files[i].filename(), out, false);
    }
}

void ContainerPack(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state)
        PackFileList(g.files, g.folder / "game.VSG", levelOf(state));
    setBytes(state);
}

void RawCompress2(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state)
        rawPack(g, zlibLevel(levelOf(state)));
    setBytes(state);
}

// Loading a position empties the data folder before it unpacks; so do both unpacking sides.
void emptyOutputFolder(benchmark::State& state, const Game& g) {
    state.PauseTiming();
    for (const auto& entry : fs::directory_iterator(g.folder / "out" / "PData"))
        fs::remove(entry.path());
    state.ResumeTiming();
}

void ContainerUnpack(benchmark::State& state) {
    Game& g = game();
    PackFileList(g.files, g.folder / "game.VSG", levelOf(state));
    for (auto _ : state) {
        emptyOutputFolder(state, g);
        UnpackArchive(g.folder / "game.VSG", g.folder / "out", "PData");
    }
    setBytes(state);
}

void RawUncompress(benchmark::State& state) {
    Game& g = game();
    rawPack(g, zlibLevel(levelOf(state)));
    for (auto _ : state) {
        emptyOutputFolder(state, g);
        rawUnpack(g);
    }
    setBytes(state);
}

// Arguments: the level ordinal, maximum (what positions are saved with) and fastest. Each is
// repeated and compared by the median of its CPU time, as single runs are noisy.
#define VESK_ARCHIVE_BENCHMARK(name)                                                               \
    BENCHMARK(name)                                                                                \
        ->Arg(3)                                                                                   \
        ->Arg(1)                                                                                   \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MinTime(1.0)                                                                             \
        ->Repetitions(6)                                                                           \
        ->ReportAggregatesOnly(true)

VESK_ARCHIVE_BENCHMARK(ContainerPack);
VESK_ARCHIVE_BENCHMARK(RawCompress2);
VESK_ARCHIVE_BENCHMARK(ContainerUnpack);
VESK_ARCHIVE_BENCHMARK(RawUncompress);

// A game database of about `kilobytes`: the game's tables with messages of text, and pictures
// (compressed image data, which does not deflate) making up a quarter of it; beside it, the
// game's first position, which is that database packed. The game's empty tables alone take
// about 0.2 MB, so the smallest case is a game with hardly any rows.
struct SavedGame {
    fs::path folder;
    fs::path database;
    fs::path initial;

    explicit SavedGame(std::size_t kilobytes) {
        folder = game().folder / ("saved-" + std::to_string(kilobytes));
        database = folder / "vesk.xml";
        initial = folder / "INITIAL.VOP";
        fs::create_directories(folder);
        std::mt19937 random(7);
        {
            Database db;
            db.open(database, Database::OpenMode::CreateIfMissing);
            CreateGameTables(db);
            // The rows fill what the empty tables leave of the size.
            const std::size_t tables = fs::file_size(database);
            Transaction t(db);
            const std::size_t bytes = std::max(kilobytes * 1024, tables) - tables;
            const std::size_t pictureBytes = bytes / 4;
            int picture = 1;
            for (std::size_t written = 0; written < pictureBytes; written += 48 * 1024) {
                const std::string bytesOfPicture = Game::picture(random, 48 * 1024);
                db.run("INSERT INTO im (ImageID, ImageName, ImagePic, ImageSize) "
                       "VALUES (?1, ?2, ?3, ?4)",
                       {picture, "picture " + std::to_string(picture),
                        Blob(bytesOfPicture.begin(), bytesOfPicture.end()), 48 * 1024});
                ++picture;
            }
            std::size_t written = pictureBytes;
            for (int message = 1; written < bytes; ++message) {
                const std::string text = Game::records(random, 200 + random() % 400);
                db.run("INSERT INTO m (MsgNum, MsgText, ForcePara, Truncate) "
                       "VALUES (?1, ?2, 0, 0)",
                       {message, text});
                written += text.size();
            }
            t.commit();
            db.close();
        }
        PackFileList({database}, initial);
    }
};

SavedGame& savedGame(std::size_t kilobytes) {
    static std::map<std::size_t, std::unique_ptr<SavedGame>> games;
    std::unique_ptr<SavedGame>& made = games[kilobytes];
    if (!made)
        made = std::make_unique<SavedGame>(kilobytes);
    return *made;
}

// What saving a position does with the files once the database is closed: the database, its
// first position and (here none) its help file packed at maximum compression, and the new
// position opened to check it. Argument: the database's size in kilobytes.
void SavePosition(benchmark::State& state) {
    SavedGame& saved = savedGame(static_cast<std::size_t>(state.range(0)));
    const fs::path position = saved.folder / "position.VSG";
    for (auto _ : state) {
        PackFiles({saved.database, DatabaseMemberName}, {fs::path()}, saved.initial, position);
        TZLBArchive written;
        if (!written.OpenArchive(position))
            state.SkipWithError("the position does not open");
    }
    state.counters["database_mb"] = static_cast<double>(fs::file_size(saved.database)) / (1 << 20);
    state.counters["position_mb"] = static_cast<double>(fs::file_size(position)) / (1 << 20);
}
BENCHMARK(SavePosition)
    ->Arg(200)
    ->Arg(2048)
    ->Arg(10240)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true);

// A hostile archive of `count` empty members all named "a": a registry of count records deflated
// as one stream, made a record at a time so that millions of records never sit in memory.
fs::path hostileArchive(std::uint32_t count) {
    const fs::path file = game().folder / ("hostile-" + std::to_string(count));
    if (fs::exists(file))
        return file;
    TArchiveRecord record;
    record.Name = "a";
    record.Raw = true;
    const archive_format::RecordBytes bytes = encodeRecord(record);
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    std::string registry;
    std::vector<unsigned char> out(1 << 16);
    for (std::uint32_t i = 0; i <= count; ++i) {
        const bool last = i == count;
        z.next_in = const_cast<unsigned char*>(bytes.data());
        z.avail_in = last ? 0 : static_cast<uInt>(bytes.size());
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            registry.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    TArchiveTrailer trailer;
    trailer.Count = count;
    trailer.RegistrySize = static_cast<std::uint32_t>(registry.size());
    trailer.RegistryCompressed = true;
    trailer.Crc = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                                   reinterpret_cast<const Bytef*>(registry.data()),
                                                   static_cast<uInt>(registry.size())));
    const archive_format::TrailerBytes end = encodeTrailer(trailer);
    writeAll(file, registry + std::string(end.begin(), end.end()), false);
    return file;
}

// Opening a hostile archive until it is refused: 4 million records (about 6 MB on disk) are
// refused by their count, 65,535 records by the second use of the name.
void RefuseHostileRegistry(benchmark::State& state) {
    const fs::path file = hostileArchive(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        TZLBArchive archive;
        try {
            archive.OpenArchive(file);
            state.SkipWithError("the hostile archive was opened");
        } catch (const ArchiveError&) {
        }
    }
    state.counters["file_mb"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
}
BENCHMARK(RefuseHostileRegistry)->Arg(4000000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The console report, followed by the container's overhead over plain zlib per direction,
// from the medians of the repetitions.
class OverheadReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[run.run_name.function_name + "/" + run.run_name.args] = {
                    run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const char* const levels[] = {"none", "fastest", "default", "maximum"};
        for (const char* level : {"3", "1"}) {
            compare("pack", "ContainerPack/", "RawCompress2/", level, levels[level[0] - '0']);
            compare("unpack", "ContainerUnpack/", "RawUncompress/", level, levels[level[0] - '0']);
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    void compare(const char* what, const std::string& container, const std::string& raw,
                 const std::string& level, const char* levelName) {
        auto c = times_.find(container + level);
        auto r = times_.find(raw + level);
        if (c == times_.end() || r == times_.end() || r->second.real <= 0 || r->second.cpu <= 0)
            return;
        std::printf("%-6s at level %-7s container %7.1f ms, raw zlib %7.1f ms of CPU: overhead "
                    "%+5.1f%% (real time %+5.1f%%)\n",
                    what, levelName, c->second.cpu, r->second.cpu,
                    (c->second.cpu / r->second.cpu - 1) * 100,
                    (c->second.real / r->second.real - 1) * 100);
    }

    std::map<std::string, Times> times_;
};

} // namespace

int main(int argc, char** argv) {
    // Repetitions run interleaved in a random order unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    OverheadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
