// A class loop takes the members of its class by item number, kind and the order they were
// stored in, whatever order that was. Each pass takes the member at its count in the class as
// the class stands then, so that a member the body adds or removes before that count moves the
// members after it by one.
#include "ProcedureTest.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

// Class 20 of large-classes.sql: the objects 1000 to 1999, stored out of order.
class StepFlowClassLoopTest : public ProcedureTest {
protected:
    StepFlowClassLoopTest() : ProcedureTest({"large-classes.sql"}) {}
};

// The numbers first to last, each once.
std::vector<int> numbers(int first, int last) {
    std::vector<int> all;
    for (int number = first; number <= last; ++number)
        all.push_back(number);
    return all;
}

std::vector<int> joined(std::vector<int> front, const std::vector<int>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

TEST_F(StepFlowClassLoopTest, EachPassTakesTheMemberAtItsCountInTheClassAsItStands) {
    // Each pass plays sound 1, and the windows note the member the loop is on.
    add(100, "[Class Loop]\n  FOR EACH\n    class: 20 5\n  DO\n    action 59: 1\n");
    const struct {
        const char* what;
        const char* before; // SQL run before the loop
        int changedOn;      // the member on whose pass the body runs `change`, the first time
        const char* change;
        std::vector<int> taken;
    } cases[] = {
        {"stored out of order, taken by number", "", 0, "", numbers(1000, 1999)},
        {"members of another kind are left out", "INSERT INTO i VALUES (1200, 2, 20)", 0, "",
         numbers(1000, 1999)},
        {"the member taken removed: the next one is passed over", "", 1500,
         "DELETE FROM i WHERE INum = 1500", joined(numbers(1000, 1500), numbers(1502, 1999))},
        {"a member added before the count: the member taken comes again", "", 1500,
         "INSERT INTO i VALUES (999, 1, 20)", joined(numbers(1000, 1500), numbers(1500, 1999))},
        {"a member added after the count: it comes in its place", "", 1500,
         "INSERT INTO i VALUES (2500, 1, 20)", joined(numbers(1000, 1999), {2500})},
        {"a member added on the last pass comes after it", "", 1999,
         "INSERT INTO i VALUES (1999, 1, 20)", joined(numbers(1000, 1999), {1999})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dm.SkeletonDB.execScript("BEGIN");
        if (*c.before)
            dm.SkeletonDB.execScript(c.before);
        std::vector<int> taken;
        bool changed = false;
        windows.onRecord = [&](const std::string& call) {
            if (!call.starts_with("PlayWave"))
                return;
            taken.push_back(state.ProcContext.Subject);
            if (taken.back() == c.changedOn && !changed) {
                dm.SkeletonDB.execScript(c.change);
                changed = true;
            }
        };
        run(100);
        windows.onRecord = nullptr;
        dm.SkeletonDB.execScript("ROLLBACK");
        EXPECT_EQ(taken, c.taken);
    }
}

} // namespace
} // namespace vesk
