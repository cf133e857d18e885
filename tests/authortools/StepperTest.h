#pragma once

#include "ProcedureTest.h"
#include "debugger/ProcedureStepper.h"

#include <functional>
#include <string>
#include <vector>

namespace vesk {

// The step debugger's logic driven by the recording windows: in testing mode with View
// Procedures checked, the runner's hand-overs build the stepper's tree, and each modal run of
// the debugger runs a script of commands on the stepper.
class StepperTest : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        state.TestingMode = true;
        windows.viewProceduresChecked = true;
        windows.onBuildProcedureTree = [this] { stepper.HandOver(); };
    }

    // Runs a procedure top-level, as a command does, with `script` run while the debugger
    // shows; returns the trace letters of the steps that ran.
    std::string debug(int procedure, const std::function<void()>& script) {
        windows.debuggerScripts.push_back([this, script] {
            stepper.Begin();
            script();
        });
        return run(procedure);
    }

    // Presses a command until the window closes (at most `limit` times); the outcomes in order.
    std::vector<StepperOutcome> untilClosed(StepperOutcome (ProcedureStepper::*command)(),
                                            int limit = 100) {
        std::vector<StepperOutcome> outcomes;
        for (int press = 0; press < limit; ++press) {
            outcomes.push_back((stepper.*command)());
            if (outcomes.back() == StepperOutcome::ClosedOk ||
                outcomes.back() == StepperOutcome::ClosedCancel)
                break;
        }
        return outcomes;
    }

    std::string selectedCaption() const { return stepper.NodeCaption(stepper.Selected()); }

    ProcedureStepper stepper{ctx};
};

} // namespace vesk
