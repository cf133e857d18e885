#pragma once

#include "ActionTest.h"
#include "turn/Clock.h"

#include <initializer_list>
#include <string>

namespace vesk {

// A test of the actions on game state, flow and presentation, on the cottage with the rows of
// procedures.sql and state-actions.sql.
class StateActionTest : public ActionTest {
protected:
    StateActionTest() : ActionTest({"state-actions.sql"}) {}

    // The first row that a query gives, its columns joined by blanks ("null" for an empty
    // value); "none" when there is no row.
    std::string firstRow(const std::string& sql, std::initializer_list<Value> values = {}) {
        Statement& query = dm.SkeletonDB.statement(sql);
        query.reset();
        int index = 1;
        for (const Value& value : values)
            query.bind(index++, value);
        std::string text = "none";
        if (query.step()) {
            text.clear();
            for (int column = 0; column < query.columnCount(); ++column) {
                const Value value = query.column(column);
                text += (column > 0 ? " " : "") + (value.isNull() ? "null" : value.asString());
            }
        }
        query.reset();
        return text;
    }

    // The value of a row of gv, system rows included, as firstRow writes it.
    std::string row(int number) {
        return firstRow("SELECT GVVal FROM gv WHERE GVNum = ?", {number});
    }

    // The game clock as "days hours:minutes:seconds".
    std::string clock() {
        return std::to_string(GetClockPart(dm, ClockDays)) + " " +
               std::to_string(GetClockPart(dm, ClockHours)) + ":" +
               std::to_string(GetClockPart(dm, ClockMinutes)) + ":" +
               std::to_string(GetClockPart(dm, ClockSeconds));
    }

    // Sets the game clock's rows.
    void setClock(int days, int hours, int minutes, int seconds) {
        setGv(-19, days);
        setGv(-16, hours);
        setGv(-17, minutes);
        setGv(-18, seconds);
    }
};

} // namespace vesk
