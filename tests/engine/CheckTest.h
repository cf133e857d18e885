#pragma once

#include "ProcedureTest.h"

#include <cstddef>
#include <string>

namespace vesk {

// One check asked in a table of cases: its code, its parameters P0 .. P5 as a listing writes
// them, and the outcome expected.
struct CheckCase {
    const char* what;
    int code;
    const char* params;
    bool result;
};

// A test of the checks on the cottage with the rows of procedures.sql and checks.sql. Each
// check is seen as a game sees it: through a procedure that sets GV 1 by its outcome.
class CheckTest : public ProcedureTest {
protected:
    CheckTest() : ProcedureTest({"checks.sql"}) {}

    // Runs "IF check `code` with these parameters THEN GV1 := 1 ELSE GV1 := 2" and answers the
    // check's outcome; a procedure that did not run fails the test.
    bool check(int code, const std::string& params) {
        constexpr int procedure = 500;
        replace(procedure, "[Condition]\n"
                           "  IF\n"
                           "    check " +
                               std::to_string(code) + " and: " + params +
                               "\n"
                               "  THEN\n"
                               "    action 7: 1 0 1 0 1 0\n"
                               "  ELSE\n"
                               "    action 7: 1 0 1 0 2 0\n");
        setGv(1, 0);
        run(procedure);
        const int outcome = gv(1);
        EXPECT_TRUE(outcome == 1 || outcome == 2) << "the procedure did not run: " << params;
        return outcome == 1;
    }

    // Asks every check of the table and expects its outcome.
    template <std::size_t N> void expectOutcomes(const CheckCase (&cases)[N]) {
        for (const CheckCase& c : cases)
            EXPECT_EQ(check(c.code, c.params), c.result) << c.what;
    }

    // Sets a row of gv (a system row too) to a value, or empties it with Value().
    void setRow(int row, const Value& value) {
        dm.SkeletonDB.run("UPDATE gv SET GVVal = ? WHERE GVNum = ?", {value, row});
    }
};

} // namespace vesk
