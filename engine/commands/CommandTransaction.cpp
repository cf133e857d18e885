/*
 * Wraps one command's work in a database transaction that only the object that began it can end.
 * The constructor records the connection's generation, and commit, rollback and the destructor act
 * only while that same connection still has the transaction open.
 */
#include "commands/CommandTransaction.h"

#include "dataset/Database.h"

namespace vesk {

CommandTransaction::CommandTransaction(Database& db) : db_(db) {
    if (!db_.isOpen() || db_.inTransaction())
        return;
    db_.begin();
    owned_ = true;
    generation_ = db_.generation();
}

CommandTransaction::~CommandTransaction() {
    try {
        commit();
    } catch (...) {
        // commit() has rolled back; an error of the command itself may be on its way out.
    }
}

void CommandTransaction::commit() {
    if (!owned_)
        return;
    owned_ = false;
    // A changed generation marks a connection that was closed meanwhile, and that close committed
    // the work. No open transaction means the database rolled the work back itself.
    if (db_.generation() != generation_ || !db_.inTransaction())
        return;
    try {
        db_.commit();
    } catch (...) {
        try {
            db_.rollback();
        } catch (...) {
        }
        throw;
    }
}

bool CommandTransaction::rollback() {
    if (!owned_)
        return false;
    owned_ = false;
    if (db_.generation() != generation_ || !db_.inTransaction())
        return false;
    db_.rollback();
    return true;
}

bool CommandTransaction::rolledBackByDatabase() const {
    return owned_ && db_.generation() == generation_ && db_.isOpen() && !db_.inTransaction();
}

} // namespace vesk
