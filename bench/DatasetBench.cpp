// The dataset layer's locate-and-edit and key search beside the direct statements a program
// writing its SQL by hand would run for the same work, on one database in one run.
#include "dataset/Database.h"
#include "dataset/Table.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vesk;
namespace fs = std::filesystem;

constexpr int objectCount = 2000;

struct Fixture {
    fs::path file = fs::temp_directory_path() / ("vesk-bench-" + std::to_string(getpid()) + ".db");
    Database db;

    Fixture() {
        fs::remove(file);
        db.open(file, Database::OpenMode::CreateIfMissing);
        db.execScript(
            "CREATE TABLE o (ONum INTEGER, ODesc TEXT, ORm INTEGER, OListMsg INTEGER, OArticle "
            "INTEGER,"
            " OWeight INTEGER, OContainer INTEGER, oDefaultVerb INTEGER);"
            "CREATE INDEX oIndex ON o (ONum);"
            "CREATE TABLE v (INum INTEGER, IType INTEGER, VerbNum INTEGER, ProgNum INTEGER,"
            " TargNum INTEGER, TargType INTEGER);"
            "CREATE INDEX vIndex ON v (INum, IType, VerbNum, TargNum, TargType);");
        Transaction t(db);
        for (int i = 1; i <= objectCount; ++i) {
            db.run("INSERT INTO o VALUES (?1, ?2, ?3, ?4, 1, 3, 0, 0)",
                   {i, "object " + std::to_string(i), 10 + i % 50, 100 + i});
            for (int verb = 50; verb < 55; ++verb)
                db.run("INSERT INTO v VALUES (?1, 1, ?2, ?3, NULL, NULL)",
                       {i, verb, i * 10 + verb});
        }
        t.commit();
    }
    ~Fixture() {
        db.close();
        fs::remove(file);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void LayerLocateAndEdit(benchmark::State& state) {
    Fixture& f = fixture();
    Table o(f.db, "o", {"ONum"});
    o.open();
    Transaction t(f.db);
    int n = 0;
    for (auto _ : state) {
        int key = 1 + (n++ * 7919) % objectCount;
        o.locate("ONum", {key});
        o.edit();
        o.setField("ORm", n % 60);
        o.post();
    }
    t.commit();
}
BENCHMARK(LayerLocateAndEdit);

// What a program writing its SQL by hand runs for the same change: one prepared UPDATE on the key.
void RawLocateAndEdit(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = f.db.handle();
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE o SET ORm = ?1 WHERE ONum = ?2", -1, &update, nullptr);
    Transaction t(f.db);
    int n = 0;
    for (auto _ : state) {
        int key = 1 + (n++ * 7919) % objectCount;
        sqlite3_bind_int(update, 1, n % 60);
        sqlite3_bind_int(update, 2, key);
        if (sqlite3_step(update) != SQLITE_DONE)
            state.SkipWithError("the update failed");
        sqlite3_reset(update);
    }
    t.commit();
    sqlite3_finalize(update);
}
BENCHMARK(RawLocateAndEdit);

void LayerKeySearch(benchmark::State& state) {
    Fixture& f = fixture();
    Table v(f.db, "v", {"INum", "IType", "VerbNum", "TargNum", "TargType"});
    v.open();
    int n = 0;
    for (auto _ : state) {
        int item = 1 + (n++ * 7919) % objectCount;
        v.findKey({item, 1, 52, Value(), Value()});
        benchmark::DoNotOptimize(v.field("ProgNum").asInt());
    }
}
BENCHMARK(LayerKeySearch);

// What a program writing its SQL by hand runs for the same answer: one prepared SELECT of the
// wanted column on the whole key (the target columns are Null here, matched with IS).
void RawKeySearch(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = f.db.handle();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ProgNum FROM v WHERE INum = ?1 AND IType = ?2 AND VerbNum = ?3 "
                       "AND TargNum IS ?4 AND TargType IS ?5",
                       -1, &select, nullptr);
    int n = 0;
    for (auto _ : state) {
        int item = 1 + (n++ * 7919) % objectCount;
        sqlite3_bind_int(select, 1, item);
        sqlite3_bind_int(select, 2, 1);
        sqlite3_bind_int(select, 3, 52);
        sqlite3_bind_null(select, 4);
        sqlite3_bind_null(select, 5);
        if (sqlite3_step(select) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
        else
            state.SkipWithError("the key was not found");
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
}
BENCHMARK(RawKeySearch);

// The console report, followed by the layer's time over the direct statements' per pair, from
// the medians of the repetitions' CPU time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                cpu_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* work : {"LocateAndEdit", "KeySearch"}) {
            const auto layer = cpu_.find(std::string("Layer") + work);
            const auto raw = cpu_.find(std::string("Raw") + work);
            if (layer != cpu_.end() && raw != cpu_.end() && raw->second > 0)
                std::printf("%-13s layer %6.0f ns, direct statement %6.0f ns of CPU: %.2fx\n", work,
                            layer->second, raw->second, layer->second / raw->second);
        }
    }

private:
    std::map<std::string, double> cpu_;
};

} // namespace

int main(int argc, char** argv) {
    // Repetitions run interleaved in a random order unless the command line says otherwise,
    // so that a change in the machine's load falls on both sides.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char repeated[] = "--benchmark_repetitions=6";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1, {interleaved, repeated, aggregates});
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
