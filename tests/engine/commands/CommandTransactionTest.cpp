/*
 * Checks CommandTransaction on the fixture's skeleton database by writing global value 1 inside a
 * command, then looking at inTransaction() and at the value that survives a reopen. The cases
 * cover several behaviours. Writes are committed once at the end, and a nested command joins the
 * outer one. Leaving scope through an exception keeps the writes, and a disconnect mid-command
 * keeps them and leaves a later transaction alone. A failing COMMIT rolls back, and a closed
 * database is ignored.
 */
#include "commands/CommandTransaction.h"

#include "EngineTest.h"
#include "dataset/DatabaseError.h"
#include "procedures/GlobalValues.h"

namespace vesk {

namespace {

class CommandTransactionTest : public EngineTest {
protected:
    Database& db() { return dm.SkeletonDB; }

    // Each call is one UPDATE with the value bound to its only placeholder; GVNum 1 is the only
    // global value these tests touch.
    void write(int value) { db().run("UPDATE gv SET GVVal = ? WHERE GVNum = 1", {value}); }

    // GV 1 as the file holds it: read after closing and opening the database again.
    int storedValue() {
        // Reopening reads through a new connection, so the value returned cannot come from a
        // transaction still open on the old one.
        dm.Disconnect();
        dm.OpenDataSets();
        return GetGlobalValue(dm, 1);
    }
};

TEST_F(CommandTransactionTest, TheCommandsWritesGoToTheFileWithOneCommit) {
    CommandTransaction command(db());
    write(7);
    write(8);
    EXPECT_TRUE(db().inTransaction());
    command.commit();
    EXPECT_FALSE(db().inTransaction());
    command.commit(); // a second call does nothing
    // 8, not 7: the later write wins, and both reached the file through the one commit.
    EXPECT_EQ(storedValue(), 8);
}

TEST_F(CommandTransactionTest, ACommandInsideAnotherJoinsItsTransaction) {
    CommandTransaction outer(db());
    {
        CommandTransaction inner(db()); // a modal window ran the engine again
        write(3);
        // The inner object joined the outer transaction instead of beginning one, so its commit
        // leaves that transaction open.
        inner.commit();
        EXPECT_TRUE(db().inTransaction()) << "the outer command commits";
    }
    EXPECT_TRUE(db().inTransaction());
    outer.commit();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(storedValue(), 3);
}

TEST_F(CommandTransactionTest, AnErrorKeepsWhatWasWrittenBeforeItAndLeavesNoTransaction) {
    // Written before the command exists, so it is committed on its own.
    write(1);
    try {
        CommandTransaction command(db());
        write(2);
        // There is no such table, so run throws DatabaseError and the command object is destroyed
        // while unwinding.
        db().run("UPDATE no_such_table SET x = 1");
        FAIL() << "the statement must fail";
    } catch (const DatabaseError&) {
    }
    EXPECT_FALSE(db().inTransaction());
    // 2 rather than 1: the write made inside the command before the error is kept, not rolled
    // back.
    EXPECT_EQ(storedValue(), 2);
}

TEST_F(CommandTransactionTest, ClosingTheDatabaseDuringTheCommandKeepsItsWork) {
    CommandTransaction command(db());
    write(4);
    // Disconnect ends the command's transaction along with the old connection; the 4 read at the
    // end shows its write was kept.
    dm.Disconnect(); // leaving the game, loading a position
    EXPECT_FALSE(db().inTransaction());
    dm.OpenDataSets();
    db().begin(); // someone else's transaction on the new connection
    // The command's own transaction is gone, so its commit must not end the one begun on the new
    // connection.
    command.commit();
    EXPECT_TRUE(db().inTransaction()) << "a transaction of another connection is left alone";
    db().rollback();
    EXPECT_EQ(GetGlobalValue(dm, 1), 4);
}

TEST_F(CommandTransactionTest, AFailedCommitRollsBackAndReportsTheError) {
    // A deferred foreign key makes COMMIT itself fail.
    db().execScript("PRAGMA foreign_keys = ON;"
                    "CREATE TEMP TABLE parent (id INTEGER PRIMARY KEY);"
                    "CREATE TEMP TABLE child (p INTEGER REFERENCES parent (id) "
                    "DEFERRABLE INITIALLY DEFERRED);");
    write(1);
    {
        CommandTransaction command(db());
        write(5);
        // No parent row 9 exists; the deferred key lets this INSERT pass and makes only COMMIT
        // fail.
        db().run("INSERT INTO child VALUES (9)");
        EXPECT_THROW(command.commit(), DatabaseError);
        EXPECT_FALSE(db().inTransaction());
    }
    {
        CommandTransaction command(db());
        write(6);
        db().run("INSERT INTO child VALUES (9)");
        // Left without commit(): the destructor's failure is swallowed.
    }
    EXPECT_FALSE(db().inTransaction());
    // 1, so neither the 5 nor the 6 stayed: both failed commits rolled their writes back.
    EXPECT_EQ(GetGlobalValue(dm, 1), 1);
}

TEST_F(CommandTransactionTest, WithoutAnOpenDatabaseNothingHappens) {
    dm.Disconnect();
    // Constructing and committing with the database closed must neither throw nor open it.
    CommandTransaction command(db());
    command.commit();
    EXPECT_FALSE(db().isOpen());
}

} // namespace

} // namespace vesk
