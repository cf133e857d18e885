#pragma once

#include "TestingViewsTest.h"
#include "names/NameListFilling.h"
#include "names/NameListLookup.h"

#include <string>

namespace vesk {

// A test of the item list on the cottage with the rows of itemlist.sql: the player in the
// garden, the name lists filled.
class ItemListTest : public TestingViewsTest {
protected:
    ItemListTest() : TestingViewsTest({"cottage.sql", "itemlist.sql"}) {}

    void SetUp() override {
        TestingViewsTest::SetUp();
        state.CurrentRoom = 3;
        for (int list : AllNameLists)
            FillNameList(ctx, list);
    }

    // The narrative line with the testing views' words in it; empty when there is none.
    std::string testingLine() const {
        for (const std::string& line : state.NarrativeList)
            if (line.find("Testing Mode") != std::string::npos)
                return line;
        return {};
    }
};

} // namespace vesk
