#include "app/EngineCommands.h"

#include "CodeTable.h"
#include "EngineContext.h"
#include "GameWindows.h"
#include "commands/Builtins.h"
#include "commands/CommandErrors.h"
#include "commands/CommandLine.h"
#include "commands/EchoText.h"
#include "commands/VerbWords.h"
#include "gamedb/ItemKind.h"

namespace vesk {

namespace {

// Where an item kind keeps its default verb; no table for the kinds without one.
struct DefaultVerbColumn {
    TABSTable2 TSKELDM::*Table = nullptr;
    const char* Key = nullptr;
    const char* Column = nullptr;
};

constexpr auto defaultVerbColumns = MakeCodeTable<DefaultVerbColumn, KindPerson + 1>({
    {KindObject, {&TSKELDM::tblObj, "ONum", "oDefaultVerb"}},
    {KindScenery, {&TSKELDM::tblScen, "SNum", "SDefaultVerb"}},
    {KindPerson, {&TSKELDM::tblPeople, "PNum", "pDefaultVerb"}},
});

} // namespace

// Every call comes from a window event: a database error ends it with an error message.

void EngineCommands::RunCommandLine(const std::string& line) {
    runCommand([&] { vesk::RunCommandLine(engine_, line); });
}

void EngineCommands::RunClickedCommand(int verb, ItemRef first, ItemRef second) {
    runCommand([&] { vesk::RunClickedCommand(engine_, verb, first, second); });
}

// The engine loads the narrative after a command; what a failed command wrote before it failed
// is shown all the same.
void EngineCommands::runCommand(const std::function<void()>& command) {
    if (!RunShowingDatabaseErrors(engine_, command))
        engine_.Windows.LoadNarrative(engine_.State.NarrativeList);
}

void EngineCommands::EchoVerb(int verb) {
    RunShowingDatabaseErrors(engine_, [&] { vesk::EchoVerb(engine_, verb); });
}

// A click names the item itself: no prefix, so the name takes its article.
void EngineCommands::EchoVerbAndObject(int verb, ItemRef item) {
    RunShowingDatabaseErrors(engine_, [&] { vesk::EchoVerbAndObject(engine_, verb, item, ""); });
}

// The verb's own conjunction goes before the second item.
void EngineCommands::EchoSecondObject(int verb, ItemRef item) {
    RunShowingDatabaseErrors(engine_, [&] { vesk::EchoSecondObject(engine_, verb, item, ""); });
}

void EngineCommands::ClearEcho() {
    engine_.State.EchoText.clear();
}

void EngineCommands::RestoreDefaultCursor() {
    vesk::RestoreDefaultCursor(engine_);
}

std::optional<VerbWords> EngineCommands::FindVerb(int verb) {
    if (!engine_.Data.tblVerbWords.active())
        return std::nullopt;
    std::optional<VerbWordRow> row;
    RunShowingDatabaseErrors(engine_, [&] { row = ReadVerbWord(engine_.Data, verb); });
    if (!row)
        return std::nullopt;
    // The hint shows no conjunction where the game has none.
    return VerbWords{row->Word, row->Conjunction == NoConjunction ? "" : row->Conjunction};
}

int EngineCommands::ItemDefaultVerb(ItemRef item) {
    const DefaultVerbColumn where = CodeTableEntry(defaultVerbColumns, item.kind);
    if (where.Table == nullptr)
        return 0;
    TABSTable2& table = engine_.Data.*where.Table;
    if (!table.active())
        return 0;
    int verb = 0;
    RunShowingDatabaseErrors(engine_, [&] {
        verb = table.LocateLookup(where.Key, {item.number}, where.Column).value().asInt();
    });
    return verb;
}

} // namespace vesk
