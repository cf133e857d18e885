#pragma once

#include "dataset/Statement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vesk {

// What changed in a followed table since its changes were last taken (Database::takeChanges):
// the rowids of the rows inserted, updated (the rowid after the update) or deleted, each as
// often as it changed; or Everything, when the rows cannot be listed (the first taking, a
// rollback, the database opened or closed, more changes than are kept).
struct TableChanges {
    bool Everything = false;
    std::vector<std::int64_t> Rows;
};

// The row a dataset stands on, as the connection follows it (Database::watchRow): `gone` is
// set once a row of that rowid is deleted from its table or inserted into it. An insert takes
// only a rowid that is free, so a row found is known to be gone even when a later insert gave
// its rowid to another row: also after a DELETE of the whole table, which the database engine
// does without visiting the rows. A rollback leaves `gone` set: a row deleted inside a
// transaction that is then rolled back is back in its table, yet the datasets that had found it
// still take it as gone, and editing, posting or deleting it there fails with "the row no longer
// exists" until they find a row again. The engine always finds a row afresh before it edits.
struct FoundRow {
    const std::string* table = nullptr; // the table's name, matched without regard to case
    std::int64_t rowid = 0;
    bool gone = false;
};

// The instructions of the database's virtual machine between two counts of the work of its
// statements (Database::chargeWorkTo).
inline constexpr int WorkCheckInstructions = 1000;

// The largest text or blob a value of a database may hold, which is also the largest a
// function of SQL may make: 64 MiB, room for the largest picture or sound a game holds (a
// picture of 4096 x 4096 pixels of four bytes, six minutes of sound of CD quality). Reading or
// making a larger one fails.
inline constexpr int LargestValueBytes = 64 * 1024 * 1024;

// The work of the statements of a connection, counted every WorkCheckInstructions
// instructions: the count of the statement running, and the meter of a run of statements.
struct WorkCount {
    std::uint64_t statement = 0;
    std::uint64_t* meter = nullptr;
};

// The connection to one database file. The file is opened exclusively: while it is open no
// other process can read or change it. From its first transaction on, commits go to a
// write-ahead log beside it (see DatabaseFiles.h), which costs no wait for the disk; closing
// merges the log back and returns the file to a rollback journal, so a closed database is
// always one whole file that can be copied and packed. Game databases come from outside, so the
// connection runs in SQLite's defensive mode, with untrusted schemas and no extensions, values of
// at most LargestValueBytes, and a statement that does far more work than any statement of a game
// needs is stopped: it fails with StatementStoppedText, its changes undone (within a transaction,
// the transaction's too).
class Database {
public:
    enum class OpenMode { Existing, CreateIfMissing };

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file and takes the exclusive lock at once; a write-ahead log that a crash left
    // beside it is played back. Throws DatabaseError when the file is missing
    // (OpenMode::Existing), is not a database, or another process holds it.
    void open(const std::filesystem::path& file, OpenMode mode = OpenMode::Existing);
    // Finalises every statement, rolls back an open transaction, merges the write-ahead log
    // into the file and closes it, releasing the lock. Throws DatabaseError when the engine
    // refuses to close (the file stays open), or when the log could not be merged and removed:
    // the file is closed then, and its latest changes stay in the log until the next open.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // The prepared statement for this text, prepared on first use and kept until close.
    // Values reach it only by binding.
    Statement& statement(const std::string& sql);
    // Runs SQL written by this program (schema scripts, fixed statements); several statements
    // separated by ";" are allowed. Never pass text that came from outside.
    void execScript(const std::string& sql);
    // Runs one statement with the given positional values bound.
    void run(const std::string& sql, std::initializer_list<Value> values = {});

    std::int64_t lastInsertRowid() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changedRows() const;
    bool tableExists(const std::string& table);

    // Begins a transaction; the first one switches the file to its write-ahead log.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Rows changed since the connection opened, by this connection; tells datasets that their
    // ordered row list may be stale.
    std::int64_t changeCount() const;
    // Counts opens and closes, so that datasets notice that their statements are gone.
    std::uint64_t generation() const { return generation_; }

    // Follows the rows of a table (named without regard to ASCII case) that change through this
    // connection, whoever changes them: the program, or a trigger of the database. The first
    // call starts following the table and answers Everything; each later call answers what
    // changed since the one before. Rows that the database engine removes without visiting
    // them are not listed: those of a DELETE of the whole table without a condition, and rows
    // that an insert replaces on a conflict of a unique index other than the rowid.
    TableChanges takeChanges(std::string_view table);

    // From now until chargeWorkTo(nullptr), adds one to *meter for every WorkCheckInstructions
    // instructions that the statements of this connection run, across closing and opening: the
    // work of a run of statements, for whoever bounds that run as a whole. A statement too
    // short to reach the count adds nothing. The meter must outlive the charging.
    void chargeWorkTo(std::uint64_t* meter) { work_.meter = meter; }

    // Follows the row, from now until unwatchRow(), across closing and opening; the row must
    // stay in place meanwhile.
    void watchRow(FoundRow& row);
    void unwatchRow(FoundRow& row);

    sqlite3* handle() const { return db_; }

private:
    struct FollowedTable {
        std::string name;
        TableChanges changes;
    };
    static void rowChanged(void* database, int operation, const char* schema, const char* table,
                           long long rowid);
    static void rolledBack(void* database);
    void forgetEveryChange();
    void require() const;

    sqlite3* db_ = nullptr;
    std::vector<FollowedTable> followed_;
    std::vector<FoundRow*> watchedRows_;
    std::filesystem::path file_;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
    std::uint64_t generation_ = 0;
    bool writeAheadLog_ = false; // begin() has switched the file to its write-ahead log
    WorkCount work_;
};

// Runs a block in one transaction: committed by commit(), rolled back when left without it.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace vesk
