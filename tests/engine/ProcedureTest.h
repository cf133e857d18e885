#pragma once

#include "EngineTest.h"
#include "ProcedureListing.h"
#include "procedures/GlobalValues.h"
#include "procedures/Runner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// A test of the procedure interpreter on the cottage with the rows of procedures.sql: trace
// messages 900 "a" to 904 "e", message 950 naming a member by its appearance, class 9 of four
// objects and the counters GV 10 to 14, and the rows of any further scripts after them.
// Procedures are added as listings.
class ProcedureTest : public EngineTest {
protected:
    explicit ProcedureTest(const std::vector<std::string>& furtherScripts = {})
        : EngineTest(withScripts({"cottage.sql", "procedures.sql"}, furtherScripts)) {}

    void SetUp() override {
        EngineTest::SetUp();
        // Loops write global variables a thousand times; the test database need not reach the
        // disk after each write.
        dm.SkeletonDB.execScript("PRAGMA synchronous=OFF;");
    }

    // Adds a procedure from its listing, with a header row of this GType (none when empty).
    void add(int procedure, std::string_view listing, std::optional<int> header = 1) {
        fixture::AddProcedure(dm.SkeletonDB, procedure, listing, header);
    }

    // Adds a procedure as `add` does, in place of an earlier procedure of that number.
    void replace(int procedure, std::string_view listing) {
        fixture::ReplaceProcedure(dm.SkeletonDB, procedure, listing);
    }

    // Runs a procedure top-level, as a command does, and returns the pending message: the
    // trace letters of the steps that ran, in order.
    std::string run(int procedure) {
        RunProcedure(ctx, true, procedure);
        return state.DeferredMessage;
    }

    int gv(int number) { return GetGlobalValue(dm, number); }

    void setGv(int number, int value) {
        dm.SkeletonDB.run("UPDATE gv SET GVVal = ? WHERE GVNum = ?", {value, number});
    }

    static std::vector<std::string> withScripts(std::vector<std::string> scripts,
                                                const std::vector<std::string>& further) {
        scripts.insert(scripts.end(), further.begin(), further.end());
        return scripts;
    }

    // The status bar's "Invalid Procedure" line for this procedure, as the runner writes it.
    static std::string invalid(int procedure) {
        return "SetStatusText 0: Invalid Procedure : " + std::to_string(procedure);
    }
};

} // namespace vesk
