#include "app/EngineCommands.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"

#include <array>

namespace vesk {

namespace {

// Where an item kind keeps its default verb.
struct DefaultVerbColumn {
    TABSTable2 TSKELDM::*Table;
    const char* Key;
    const char* Column;
};

constexpr std::array<DefaultVerbColumn, 3> defaultVerbColumns{{
    {&TSKELDM::tblObj, "ONum", "oDefaultVerb"},
    {&TSKELDM::tblScen, "SNum", "SDefaultVerb"},
    {&TSKELDM::tblPeople, "PNum", "pDefaultVerb"},
}};

} // namespace

// The parser, the echo routines and the clicked command join as the engine's commands come.
void EngineCommands::RunCommandLine() {}
void EngineCommands::EchoVerb(int) {}
void EngineCommands::EchoVerbAndObject(int, int, int) {}
void EngineCommands::EchoSecondObject(int, int, int) {}
void EngineCommands::ClearEcho() {}
void EngineCommands::RunClickedCommand(int, int, int, int, int) {}

void EngineCommands::RestoreDefaultCursor() {
    engine_.Windows.SetScreenCursor(ScreenCursor::Default);
}

std::optional<VerbWords> EngineCommands::FindVerb(int verb) {
    TABSTable2& verbs = engine_.Data.tblVerbWords;
    if (!verbs.active())
        return std::nullopt;
    const LookupResult row = verbs.LocateLookup("verbID", {verb}, "Verb;Conjunct");
    if (!row)
        return std::nullopt;
    // Games write "Null" for a verb without a conjunction.
    std::string conjunct = row[1].asString();
    if (conjunct == "Null")
        conjunct.clear();
    return VerbWords{row[0].asString(), conjunct};
}

int EngineCommands::ItemDefaultVerb(int kind, int number) {
    if (kind < KindObject || kind > KindPerson)
        return 0;
    const DefaultVerbColumn& where = defaultVerbColumns[static_cast<std::size_t>(kind - 1)];
    TABSTable2& table = engine_.Data.*where.Table;
    if (!table.active())
        return 0;
    return table.LocateLookup(where.Key, {number}, where.Column).value().asInt();
}

} // namespace vesk
