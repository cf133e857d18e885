// The dataset layer's locate-and-edit and key search beside the same work done with raw
// prepared sqlite3 statements, on one database in one run.
#include "dataset/Database.h"
#include "dataset/Table.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <unistd.h>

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
        db.execScript("CREATE TABLE o (ONum INTEGER, ODesc TEXT, ORm INTEGER, OListMsg INTEGER, OArticle INTEGER,"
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
                db.run("INSERT INTO v VALUES (?1, 1, ?2, ?3, NULL, NULL)", {i, verb, i * 10 + verb});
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

void RawLocateAndEdit(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = f.db.handle();
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid, * FROM o WHERE ONum IS ?1 ORDER BY ONum, rowid LIMIT 1", -1, &select,
                       nullptr);
    sqlite3_prepare_v2(db, "UPDATE o SET ORm = ?1 WHERE rowid = ?2", -1, &update, nullptr);
    Transaction t(f.db);
    int n = 0;
    for (auto _ : state) {
        int key = 1 + (n++ * 7919) % objectCount;
        sqlite3_bind_int(select, 1, key);
        sqlite3_int64 rowid = 0;
        if (sqlite3_step(select) == SQLITE_ROW) {
            rowid = sqlite3_column_int64(select, 0);
            for (int c = 1; c < sqlite3_column_count(select); ++c) // read the row as the layer does
                benchmark::DoNotOptimize(sqlite3_column_type(select, c) == SQLITE_TEXT
                                             ? std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, c)))
                                             : std::to_string(sqlite3_column_int64(select, c)));
        }
        sqlite3_reset(select);
        sqlite3_bind_int(update, 1, n % 60);
        sqlite3_bind_int64(update, 2, rowid);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    t.commit();
    sqlite3_finalize(select);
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

void RawKeySearch(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = f.db.handle();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rowid, * FROM v WHERE INum IS ?1 AND IType IS ?2 AND VerbNum IS ?3 AND TargNum IS ?4 "
                       "AND TargType IS ?5 ORDER BY INum, IType, VerbNum, TargNum, TargType, rowid LIMIT 1",
                       -1, &select, nullptr);
    int n = 0;
    for (auto _ : state) {
        int item = 1 + (n++ * 7919) % objectCount;
        sqlite3_bind_int(select, 1, item);
        sqlite3_bind_int(select, 2, 1);
        sqlite3_bind_int(select, 3, 52);
        sqlite3_bind_null(select, 4);
        sqlite3_bind_null(select, 5);
        if (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(select); ++c)
                benchmark::DoNotOptimize(sqlite3_column_int64(select, c));
        }
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
}
BENCHMARK(RawKeySearch);

} // namespace

BENCHMARK_MAIN();
