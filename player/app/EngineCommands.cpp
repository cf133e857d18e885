#include "app/EngineCommands.h"

#include "EngineContext.h"
#include "commands/Builtins.h"
#include "commands/CommandLine.h"
#include "commands/EchoText.h"
#include "commands/VerbWords.h"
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

void EngineCommands::RunCommandLine() {
    vesk::RunCommandLine(engine_);
}

void EngineCommands::RunClickedCommand(int verb, int number1, int kind1, int kind2, int number2) {
    vesk::RunClickedCommand(engine_, verb, number1, kind1, kind2, number2);
}

void EngineCommands::EchoVerb(int verb) {
    vesk::EchoVerb(engine_, verb);
}

// A click names the item itself: no prefix, so the name takes its article.
void EngineCommands::EchoVerbAndObject(int verb, int number, int kind) {
    vesk::EchoVerbAndObject(engine_, verb, number, kind, "");
}

// The verb's own conjunction goes before the second item.
void EngineCommands::EchoSecondObject(int verb, int number, int kind) {
    vesk::EchoSecondObject(engine_, verb, number, kind, "");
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
    const std::optional<VerbWordRow> row = ReadVerbWord(engine_.Data, verb);
    if (!row)
        return std::nullopt;
    // The hint shows no conjunction where the game has none.
    return VerbWords{row->Word, row->Conjunction == NoConjunction ? "" : row->Conjunction};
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
