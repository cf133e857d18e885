#pragma once

#include <cstdint>

namespace vesk {

class Database;

// Runs one command of the player (a part of a typed line, a clicked command, a command of the
// testing views) in one transaction of the game database, so that its writes reach the disk
// with one commit instead of a disk sync each. A command that starts while a transaction is
// open already (a modal window inside a command runs the engine again) adds its work to that
// one and leaves committing to its owner; so does a command while the database is closed.
//
// The work is kept unless it is rolled back: commit() commits it, and an error that leaves the
// command commits what was written before the error, as the writes would have reached the file
// one by one without a transaction, so that the game database and the shared state agree. It
// is rolled back when the owner asks for it (rollback(), as RunBoundedCommand does to undo a
// command stopped at its bound), when a commit fails, or by the database itself with a failed
// statement (rolledBackByDatabase() tells); no transaction is left open. A database closed during
// the command (leaving the game, loading a position) committed the work as it closed
// (TSKELDM::Disconnect); one opened again afterwards is left alone.
class CommandTransaction {
public:
    // Begins a transaction when the database is open and none is running. Throws DatabaseError
    // when it cannot begin.
    explicit CommandTransaction(Database& db);
    // Commits as commit() does, but swallows a failure (the transaction is then rolled back).
    ~CommandTransaction();
    CommandTransaction(const CommandTransaction&) = delete;
    CommandTransaction& operator=(const CommandTransaction&) = delete;

    // Commits the transaction this object began, when the same connection still has it open.
    // A failed commit rolls back and throws DatabaseError. Later calls do nothing.
    void commit();
    // Rolls the transaction this object began back, when the same connection still has it
    // open, and answers whether it did; false when this object began none or the database was
    // closed meanwhile. Later calls of commit() and rollback() do nothing. Throws DatabaseError
    // when the rollback fails.
    bool rollback();
    // Whether the database rolled the transaction this object began back by itself, as it does
    // with a statement it stopped, a constraint whose conflict clause is ROLLBACK or a full disk:
    // the same connection is open and no transaction runs, though commit() and rollback() were
    // not called.
    bool rolledBackByDatabase() const;

private:
    Database& db_;
    bool owned_ = false;
    std::uint64_t generation_ = 0; // the connection that the transaction belongs to
};

} // namespace vesk
