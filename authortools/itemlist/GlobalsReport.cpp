#include "gamedb/Data.h"
#include "itemlist/Report.h"

namespace vesk {

namespace {

// The game's own variables that the report lists.
constexpr int FirstReportedVariable = 1;
constexpr int LastReportedVariable = 35;

std::string variableLabel(int number) {
    return (number < 10 ? "GV0" : "GV") + std::to_string(number);
}

// What follows the label: the description and value, or "Not found".
std::string variableValue(TSKELDM& dm, int number) {
    TABSTable2& variables = dm.tblGV;
    if (!variables.findKey({number}))
        return ": Not found";
    const std::string value = variables.field("GVVal").asString();
    if (value.empty())
        return ": Not found";
    const std::string description = variables.field("GVDesc").asString();
    return (description.empty() ? "" : ": " + description) + " = " + value;
}

} // namespace

Report GlobalVariablesReport(TSKELDM& dm) {
    Report report{"Details of GVs", {}};
    for (int number = FirstReportedVariable; number <= LastReportedVariable; ++number)
        report.Lines.push_back({variableLabel(number), variableValue(dm, number)});
    return report;
}

} // namespace vesk
