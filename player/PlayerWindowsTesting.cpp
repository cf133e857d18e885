// The windows adapter: the testing views (the item list and the name lists it shows, the
// procedure viewer and step debugger).
#include "PlayerWindows.h"
#include "names/NameListFilling.h"
#include "qt/TestingViews.h"

namespace vesk {

void PlayerWindows::FillNameList(TNameListNumber list) {
    vesk::FillNameList(engine_, list);
}

void PlayerWindows::BuildItemTree() {
    if (TestingViews* views = windows_.Testing)
        views->BuildItemTree();
}

void PlayerWindows::HideItemList() {
    if (TestingViews* views = windows_.Testing)
        views->HideItemList();
}

void PlayerWindows::BuildProcedureTree() {
    if (TestingViews* views = windows_.Testing)
        views->BuildProcedureTree();
}

void PlayerWindows::RunStepDebugger() {
    if (TestingViews* views = windows_.Testing)
        views->RunStepDebugger();
}

} // namespace vesk
