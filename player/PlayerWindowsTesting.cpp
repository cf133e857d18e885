// The windows adapter: the testing views (the item list and the name lists it shows, the
// procedure viewer and step debugger).
#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "names/NameListFilling.h"
#include "qt/TestingViews.h"

namespace vesk {

void PlayerWindows::FillNameList(int list) {
    vesk::FillNameList(program_.engine(), list);
}

void PlayerWindows::BuildItemTree() {
    if (TestingViews* views = program_.testingViews())
        views->BuildItemTree();
}

void PlayerWindows::HideItemList() {
    if (TestingViews* views = program_.testingViews())
        views->HideItemList();
}

void PlayerWindows::BuildProcedureTree() {
    if (TestingViews* views = program_.testingViews())
        views->BuildProcedureTree();
}

void PlayerWindows::RunStepDebugger() {
    if (TestingViews* views = program_.testingViews())
        views->RunStepDebugger();
}

} // namespace vesk
