#pragma once

#include "gamedb/ItemKind.h"

#include <optional>
#include <string>
#include <vector>

namespace vesk {

struct EngineContext;
class TSKELDM;

// One line of a report: a label shown in bold, then its value in plain text (either may be
// empty; both empty make an empty line). Values that come from several lines of a message
// keep their line breaks as "\n".
struct ReportLine {
    std::string Label;
    std::string Value;
    bool operator==(const ReportLine&) const = default;
};

// A report for the report window: its caption (none: the window keeps the caption it has)
// and its lines. Every text is plain text, shown as it is.
struct Report {
    std::optional<std::string> Caption;
    std::vector<ReportLine> Lines;
    bool operator==(const Report&) const = default;
};

// The details of an item of kind 1 to 4 (object, scenery, person, room) under the
// caption "Details of " + kind name + ": " + its name: where it is, its appearance and state,
// the names of its property bits 0 to 29 that are set, a person's knowledge bits and
// attitude, an object's or person's active message, its active task, and a room's contents
// (objects, then scenery, then people). Names missing from table a read "Description not
// found", a missing room "Room name not found" (for scenery "Room " + number). An item
// without a row gives the one line "Unable to locate " + kind name + " " + number and no
// caption; another kind gives no lines and no caption. Messages are built without touching
// the message builder's results. Database errors propagate.
Report ItemDetailsReport(EngineContext& ctx, ItemRef item);

// The global variables 1 to 35 under the caption "Details of GVs", a line each: the bold
// label "GV01" to "GV35", then ": " + the description when the row has one, then " = " + the
// value; a missing row, or one whose value is Null or empty, gives ": Not found". Database
// errors propagate.
Report GlobalVariablesReport(TSKELDM& dm);

} // namespace vesk
