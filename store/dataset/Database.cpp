#include "dataset/Database.h"

#include "dataset/DatabaseError.h"
#include "dataset/DatabaseFiles.h"
#include "dataset/TextCase.h"

#include <sqlite3.h>
#include <string_view>
#include <system_error>
#include <utility>

namespace vesk {

namespace {

void upperFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    std::string upper =
        toUpperText(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))));
    sqlite3_result_text64(context, upper.data(), upper.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void lowerFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    std::string lower =
        toLowerText(std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))));
    sqlite3_result_text64(context, lower.data(), lower.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Changes beyond this many rows of one table are not listed; the table then changed as a whole.
constexpr std::size_t MostListedChanges = 4096;

// A bound on the work of one statement, so that a statement that would not end (a game's SQL
// may hold a query without end, a trigger that fills a table without end) fails with a database
// error, which undoes its changes, instead of hanging the player. The engine counts the
// instructions of its virtual machine: the largest statement the player runs on a game with a
// hundred thousand objects and messages (a thousand times the sample game), opening it and
// filling its item-name table included, takes about 4 million; 100 million are a few seconds
// of work. The handler runs after every thousand instructions (WorkCheckInstructions) and
// costs a counter's increment, and one more for the meter that a run of statements is charged
// to.
constexpr std::uint64_t mostWorkChecks = 100000;

int onWorkCheck(void* counted) {
    auto& work = *static_cast<WorkCount*>(counted);
    if (work.meter)
        ++*work.meter;
    return ++work.statement > mostWorkChecks ? 1 : 0;
}

// A statement that begins running starts its count anew; a trigger it runs (the engine then
// names an SQL comment as the text) counts as part of it.
int onStatementStart(unsigned type, void* counted, void*, void* text) {
    if (type == SQLITE_TRACE_STMT && text &&
        !std::string_view(static_cast<const char*>(text)).starts_with("--"))
        static_cast<WorkCount*>(counted)->statement = 0;
    return 0;
}

void configure(sqlite3* db, int option, int value) {
    int ignored = 0;
    sqlite3_db_config(db, option, value, &ignored);
}

// Goes back from a write-ahead log to a rollback journal: the log is merged into the file and
// removed, and the file's header no longer asks for one; a file in rollback mode stays as it
// is. Best effort: closing merges the log all the same, and close() tells whether it is gone.
void leaveWriteAheadLog(sqlite3* db) {
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

} // namespace

Database::~Database() {
    try {
        close();
    } catch (...) {
    }
}

void Database::open(const std::filesystem::path& file, OpenMode mode) {
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        const std::error_code systemError = SystemErrorOf(db, rc);
        sqlite3_close_v2(db);
        throw DatabaseError("Unable to open database " + file.string() + ": " + message,
                            systemError);
    }
    configure(db, SQLITE_DBCONFIG_DEFENSIVE, 1);
    configure(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0);
    configure(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
    configure(db, SQLITE_DBCONFIG_DQS_DML, 0);
    configure(db, SQLITE_DBCONFIG_DQS_DDL, 0);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, LargestValueBytes);
    sqlite3_progress_handler(db, WorkCheckInstructions, onWorkCheck, &work_);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatementStart, &work_);
    sqlite3_create_function_v2(db, "upper", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               upperFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lower", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               lowerFunction, nullptr, nullptr, nullptr);
    // Exclusive locking keeps the lock from the first write until close; the empty write
    // transaction takes it now, so a file that another process holds is refused here. It is set
    // before the file is first read, so that a write-ahead log (one that a crash left beside
    // the file, played back here, or the one begin() starts) keeps its index in this process's
    // memory, with no shared-memory file.
    char* error = nullptr;
    rc = sqlite3_exec(db,
                      "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=DELETE; "
                      "PRAGMA synchronous=NORMAL; BEGIN EXCLUSIVE; COMMIT;",
                      nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        const std::error_code systemError = SystemErrorOf(db, rc);
        sqlite3_close_v2(db);
        throw DatabaseError("Unable to open database " + file.string() + ": " + message,
                            systemError);
    }
    sqlite3_update_hook(db, &Database::rowChanged, this);
    sqlite3_rollback_hook(db, &Database::rolledBack, this);
    db_ = db;
    file_ = file;
    writeAheadLog_ = false;
    ++generation_;
    forgetEveryChange();
}

void Database::close() {
    if (!db_)
        return;
    statements_.clear();
    leaveWriteAheadLog(db_);
    int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK)
        throw DatabaseError(std::string("Unable to close database: ") + sqlite3_errmsg(db_));
    db_ = nullptr;
    forgetEveryChange();
    const std::filesystem::path log = DatabaseSidecarPath(file_, DatabaseSidecar::WriteAheadLog);
    file_.clear();
    ++generation_;
    std::error_code error;
    if (std::filesystem::exists(log, error))
        throw DatabaseError("Unable to close database: its latest changes stay in " + log.string());
}

void Database::require() const {
    if (!db_)
        throw DatabaseError("The database is not open");
}

Statement& Database::statement(const std::string& sql) {
    require();
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        it->second->reset();
        return *it->second;
    }
    auto stmt = std::make_unique<Statement>(db_, sql);
    Statement& result = *stmt;
    statements_.emplace(sql, std::move(stmt));
    return result;
}

void Database::execScript(const std::string& sql) {
    require();
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = (rc & 0xff) == SQLITE_INTERRUPT ? StatementStoppedText
                              : error                         ? error
                                                              : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError(message, SystemErrorOf(db_, rc));
    }
}

void Database::run(const std::string& sql, std::initializer_list<Value> values) {
    Statement& stmt = statement(sql);
    int index = 1;
    for (const Value& v : values)
        stmt.bind(index++, v);
    stmt.run();
    stmt.reset();
}

bool Database::tableExists(const std::string& table) {
    Statement& stmt =
        statement("SELECT 1 FROM sqlite_schema WHERE type='table' AND name=?1 COLLATE NOCASE");
    stmt.bind(1, Value(table));
    bool found = stmt.step();
    stmt.reset();
    return found;
}

void Database::begin() {
    // From the first transaction on, commits go to a write-ahead log, which costs no wait for the
    // disk: a crash of the program loses nothing committed, a power loss only the latest
    // commits. A file that is only read is left as it was.
    if (!writeAheadLog_) {
        execScript("PRAGMA journal_mode=WAL");
        writeAheadLog_ = true;
    }
    execScript("BEGIN");
}
void Database::commit() {
    execScript("COMMIT");
}
void Database::rollback() {
    if (inTransaction())
        execScript("ROLLBACK");
}

bool Database::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

std::int64_t Database::lastInsertRowid() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

std::int64_t Database::changedRows() const {
    return db_ ? sqlite3_changes64(db_) : 0;
}

std::int64_t Database::changeCount() const {
    return db_ ? sqlite3_total_changes64(db_) : 0;
}

TableChanges Database::takeChanges(std::string_view table) {
    for (FollowedTable& followed : followed_)
        if (sameTextIgnoringAsciiCase(followed.name, table))
            return std::exchange(followed.changes, TableChanges{});
    followed_.push_back({std::string(table), {}});
    return {true, {}};
}

void Database::watchRow(FoundRow& row) {
    watchedRows_.push_back(&row);
}

void Database::unwatchRow(FoundRow& row) {
    std::erase(watchedRows_, &row);
}

void Database::rowChanged(void* database, int operation, const char*, const char* table,
                          long long rowid) {
    Database& db = *static_cast<Database*>(database);
    if (operation != SQLITE_UPDATE)
        for (FoundRow* row : db.watchedRows_)
            if (row->rowid == rowid && sameTextIgnoringAsciiCase(*row->table, table))
                row->gone = true;
    for (FollowedTable& followed : db.followed_) {
        if (!sameTextIgnoringAsciiCase(followed.name, table))
            continue;
        TableChanges& changes = followed.changes;
        if (changes.Everything)
            return;
        if (changes.Rows.size() == MostListedChanges) {
            changes = {true, {}};
            return;
        }
        changes.Rows.push_back(rowid);
        return;
    }
}

void Database::rolledBack(void* database) {
    static_cast<Database*>(database)->forgetEveryChange();
}

void Database::forgetEveryChange() {
    for (FollowedTable& followed : followed_)
        followed.changes = {true, {}};
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.commit();
    done_ = true;
}

} // namespace vesk
