// The dataset layer doing what the engine asks of it, beside the raw SQLite statements that do
// the same work, on one database in one run: a row found by a key and read whole, by locate and
// by a search on the whole key index, and a row found, edited and posted. The direct side
// selects the same columns in the same order as the layer (the rowid and every column of the
// table) and reads each of them, as the layer reads a row whole when it finds it; its edit is
// one prepared UPDATE of the column by the rowid. The target: the layer costs at most 1.3 times
// the direct statements.
#include "dataset/Database.h"
#include "dataset/Table.h"

#include <benchmark/benchmark.h>
#include <cstdint>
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

// The keys the benchmarks visit, spread over the table.
int keyOf(int n) {
    return 1 + (n * 7919) % objectCount;
}

// One column's value as the direct side keeps it, its text's storage reused.
struct RawValue {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
};

// Reads every column of the statement's row, as the layer reads a row whole.
void readRow(sqlite3_stmt* statement, std::vector<RawValue>& row) {
    const int columns = sqlite3_column_count(statement);
    row.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        RawValue& value = row[static_cast<std::size_t>(c)];
        value.type = sqlite3_column_type(statement, c);
        switch (value.type) {
        case SQLITE_INTEGER:
            value.integer = sqlite3_column_int64(statement, c);
            break;
        case SQLITE_FLOAT:
            value.real = sqlite3_column_double(statement, c);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, c));
            value.bytes.assign(data ? data : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
            break;
        }
        default:
            break;
        }
    }
}

sqlite3_stmt* prepare(benchmark::State& state, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(fixture().db.handle(), sql, -1, &statement, nullptr) != SQLITE_OK)
        state.SkipWithError(sql);
    return statement;
}

// Runs the direct statement, its values bound, and reads the row it finds whole.
void readFoundRow(benchmark::State& state, sqlite3_stmt* select, std::vector<RawValue>& row) {
    if (sqlite3_step(select) == SQLITE_ROW)
        readRow(select, row);
    else
        state.SkipWithError("the key was not found");
    sqlite3_reset(select);
}

// The direct statement that finds an object by its number, selecting what the layer selects.
sqlite3_stmt* prepareObjectRead(benchmark::State& state) {
    return prepare(state, "SELECT rowid, ONum, ODesc, ORm, OListMsg, OArticle, OWeight,"
                          " OContainer, oDefaultVerb FROM o WHERE ONum = ?1");
}

void LayerLocateAndRead(benchmark::State& state) {
    Table o(fixture().db, "o", {"ONum"});
    o.open();
    int n = 0;
    for (auto _ : state) {
        o.locate("ONum", {keyOf(n++)});
        benchmark::DoNotOptimize(o.field("ORm").asInt());
    }
}
BENCHMARK(LayerLocateAndRead);

void RawLocateAndRead(benchmark::State& state) {
    sqlite3_stmt* select = prepareObjectRead(state);
    std::vector<RawValue> row;
    int n = 0;
    for (auto _ : state) {
        sqlite3_bind_int(select, 1, keyOf(n++));
        readFoundRow(state, select, row);
        benchmark::DoNotOptimize(row[3].integer);
    }
    sqlite3_finalize(select);
}
BENCHMARK(RawLocateAndRead);

void LayerKeySearchAndRead(benchmark::State& state) {
    Table v(fixture().db, "v", {"INum", "IType", "VerbNum", "TargNum", "TargType"});
    v.open();
    int n = 0;
    for (auto _ : state) {
        v.findKey({keyOf(n++), 1, 52, Value(), Value()});
        benchmark::DoNotOptimize(v.field("ProgNum").asInt());
    }
}
BENCHMARK(LayerKeySearchAndRead);

// The target columns are Null here, matched with IS.
void RawKeySearchAndRead(benchmark::State& state) {
    sqlite3_stmt* select =
        prepare(state, "SELECT rowid, INum, IType, VerbNum, ProgNum, TargNum, TargType FROM v"
                       " WHERE INum = ?1 AND IType = ?2 AND VerbNum = ?3 AND TargNum IS ?4"
                       " AND TargType IS ?5");
    std::vector<RawValue> row;
    int n = 0;
    for (auto _ : state) {
        sqlite3_bind_int(select, 1, keyOf(n++));
        sqlite3_bind_int(select, 2, 1);
        sqlite3_bind_int(select, 3, 52);
        sqlite3_bind_null(select, 4);
        sqlite3_bind_null(select, 5);
        readFoundRow(state, select, row);
        benchmark::DoNotOptimize(row[4].integer);
    }
    sqlite3_finalize(select);
}
BENCHMARK(RawKeySearchAndRead);

void LayerLocateEditAndPost(benchmark::State& state) {
    Table o(fixture().db, "o", {"ONum"});
    o.open();
    Transaction t(fixture().db);
    int n = 0;
    for (auto _ : state) {
        o.locate("ONum", {keyOf(n++)});
        o.edit();
        o.setField("ORm", n % 60);
        o.post();
    }
    t.commit();
}
BENCHMARK(LayerLocateEditAndPost);

void RawLocateEditAndPost(benchmark::State& state) {
    sqlite3_stmt* select = prepareObjectRead(state);
    sqlite3_stmt* update = prepare(state, "UPDATE o SET ORm = ?1 WHERE rowid = ?2");
    std::vector<RawValue> row;
    Transaction t(fixture().db);
    int n = 0;
    for (auto _ : state) {
        sqlite3_bind_int(select, 1, keyOf(n++));
        readFoundRow(state, select, row);
        sqlite3_bind_int(update, 1, n % 60);
        sqlite3_bind_int64(update, 2, row[0].integer);
        if (sqlite3_step(update) != SQLITE_DONE)
            state.SkipWithError("the update failed");
        sqlite3_reset(update);
    }
    t.commit();
    sqlite3_finalize(select);
    sqlite3_finalize(update);
}
BENCHMARK(RawLocateEditAndPost);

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
        for (const char* work : {"LocateAndRead", "KeySearchAndRead", "LocateEditAndPost"}) {
            const auto layer = cpu_.find(std::string("Layer") + work);
            const auto raw = cpu_.find(std::string("Raw") + work);
            if (layer != cpu_.end() && raw != cpu_.end() && raw->second > 0)
                std::printf("%-17s layer %6.0f ns, direct statements %6.0f ns of CPU: %.2fx\n",
                            work, layer->second, raw->second, layer->second / raw->second);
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
