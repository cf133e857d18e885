// The windows adapter: the item list of the testing views and the name lists it shows.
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

} // namespace vesk
