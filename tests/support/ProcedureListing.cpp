/*
 * Turns a text listing into the rows of a procedure and inserts them into tables p and ph. Each
 * line that is neither blank nor starts with # is one step. Its indentation, in pairs of spaces,
 * gives the level; the text before a colon names the step; and the numbers after the colon fill
 * the parameters. Rows are numbered in order, and each takes as parent the nearest earlier row
 * exactly one level up. Loop words take their type from the nearest enclosing class or location
 * loop above them, so the order of the lines matters.
 */
#include "ProcedureListing.h"

#include "dataset/Database.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vesk::fixture {

namespace {

// These equal the types that "[Class Loop]" and "[Location Loop]" are given in fixedWords.
constexpr int ClassLoop = 99;
constexpr int LocationLoop = 98;

// A step word and the row values it gives.
struct StepWord {
    std::string_view word;
    int type;
    int oper;
};

// The head of a step must match one of these words exactly. "[...] and" and "AND" share operator
// 1, and the "or" forms share operator 2.
constexpr StepWord fixedWords[] = {
    {"[Condition]", 1, 0},
    {"[Loop]", 2, 0},
    {"[...] and", 4, 1},
    {"[...] or", 4, 2},
    {"IF", 6, 0},
    {"THEN", 7, 0},
    {"ELSE", 8, 0},
    {"AND", 9, 1},
    {"OR", 9, 2},
    {"[Unallocated]", 10, 0},
    {"empty", 11, 0},
    {"REPEAT", 12, 0},
    {"UNTIL", 13, 0},
    {"[Location Loop]", 98, 0},
    {"[Class Loop]", 99, 0},
    {"IN ROOM", 105, 0},
    {"room", 106, 0},
    {"SWITCH location", 200, 0},
    {"SWITCH context", 201, 0},
    {"SWITCH GV", 202, 0},
    {"OTHERWISE", 203, 0},
    {"CASE location", 210, 0},
    {"CASE item", 211, 0},
    {"CASE GV", 212, 0},
};

// The loop words, by the kind of the enclosing loop.
struct LoopWord {
    std::string_view word;
    int inClassLoop;
    int inLocationLoop;
};

// Under a [Class Loop], "DO" becomes 102; under a [Location Loop] it becomes 107.
constexpr LoopWord loopWords[] = {{"FOR EACH", 100, 103}, {"class", 101, 104}, {"DO", 102, 107}};

// Only spaces are trimmed, so a tab is part of the text. Text made only of spaces becomes empty.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

[[noreturn]] void fail(int lineNumber, const std::string& what) {
    throw std::invalid_argument("listing line " + std::to_string(lineNumber) + ": " + what);
}

// The whole text must be an int. "12x", an empty string and a value out of the int range all fail,
// while "-3" parses.
int parseNumber(std::string_view text, int lineNumber) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail(lineNumber, "not a number: " + std::string(text));
    return value;
}

void parseParams(std::string_view text, ProcedureRow& row, int lineNumber) {
    std::size_t index = 0;
    while (!(text = trim(text)).empty()) {
        const auto blank = text.find(' ');
        const std::string_view token = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank);
        if (index == row.params.size())
            fail(lineNumber, "more than six parameters");
        if (token == "null")
            row.params[index] = std::nullopt;
        else
            row.params[index] = parseNumber(token, lineNumber);
        ++index;
    }
}

// "check N and|or" or "action N".
bool parseCodedStep(std::string_view head, ProcedureRow& row, int lineNumber) {
    if (head.substr(0, 7) == "action ") {
        row.type = 5;
        row.func = parseNumber(trim(head.substr(7)), lineNumber);
        return true;
    }
    if (head.substr(0, 6) == "check ") {
        const std::string_view rest = trim(head.substr(6));
        const auto blank = rest.find(' ');
        if (blank == std::string_view::npos)
            fail(lineNumber, "a check needs \"and\" or \"or\"");
        row.type = 3;
        row.func = parseNumber(rest.substr(0, blank), lineNumber);
        const std::string_view oper = trim(rest.substr(blank));
        if (oper != "and" && oper != "or")
            fail(lineNumber, "a check needs \"and\" or \"or\"");
        row.oper = oper == "and" ? 1 : 2;
        return true;
    }
    if (head.substr(0, 5) == "step ") {
        row.type = parseNumber(trim(head.substr(5)), lineNumber);
        return true;
    }
    return false;
}

// The kind of the nearest enclosing class or location loop of a step at `level`.
int enclosingLoop(const std::vector<ProcedureRow>& rows, int level) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->level >= level)
            continue;
        if (row->type == ClassLoop || row->type == LocationLoop)
            return row->type;
        level = row->level;
    }
    return 0;
}

void parseHead(std::string_view head, ProcedureRow& row, const std::vector<ProcedureRow>& rows,
               int lineNumber) {
    // The fixed words are tried first, then the loop words, then the coded forms. A head that
    // matches none of them fails.
    for (const StepWord& word : fixedWords)
        if (head == word.word) {
            row.type = word.type;
            row.oper = word.oper;
            return;
        }
    for (const LoopWord& word : loopWords)
        if (head == word.word) {
            const int loop = enclosingLoop(rows, row.level);
            if (loop == 0)
                fail(lineNumber, std::string(word.word) + " outside a class or location loop");
            row.type = loop == ClassLoop ? word.inClassLoop : word.inLocationLoop;
            return;
        }
    if (!parseCodedStep(head, row, lineNumber))
        fail(lineNumber, "unknown step: " + std::string(head));
}

} // namespace

std::vector<ProcedureRow> ParseProcedureListing(std::string_view listing) {
    std::vector<ProcedureRow> rows;
    int lineNumber = 0;
    while (!listing.empty()) {
        const auto newline = listing.find('\n');
        std::string_view line = listing.substr(0, newline);
        listing =
            newline == std::string_view::npos ? std::string_view{} : listing.substr(newline + 1);
        ++lineNumber;
        // A trailing carriage return is dropped, so listings with CRLF line ends parse too.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view text = trim(line);
        if (text.empty() || text.front() == '#')
            continue;
        // `text` is not empty here, so the first non-space character exists and `indent` counts
        // the leading spaces.
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent % 2 != 0)
            fail(lineNumber, "indentation is not a multiple of two spaces");

        ProcedureRow row;
        // `seq` is the row's zero-based position among the rows that were kept, so comment lines
        // and blank lines take no number.
        row.seq = static_cast<int>(rows.size());
        row.level = static_cast<int>(indent / 2);
        // Parameters default to 0, not to empty, unless the listing says "null".
        for (std::optional<int>& param : row.params)
            param = 0;
        // Without a colon, the whole text is the head and all parameters stay 0.
        const auto colon = text.find(':');
        parseHead(trim(text.substr(0, colon)), row, rows, lineNumber);
        if (colon != std::string_view::npos)
            parseParams(text.substr(colon + 1), row, lineNumber);
        // The nearest earlier shallower row ends the search. It becomes the parent only when it is
        // exactly one level up, so a line indented two levels past it keeps the row's default
        // parent.
        for (auto earlier = rows.rbegin(); earlier != rows.rend(); ++earlier)
            if (earlier->level < row.level) {
                if (earlier->level == row.level - 1)
                    row.parent = earlier->seq;
                break;
            }
        rows.push_back(row);
    }
    return rows;
}

void AddProcedure(Database& db, int procedure, std::string_view listing,
                  std::optional<int> headerType) {
    const std::vector<ProcedureRow> rows = ParseProcedureListing(listing);
    // The header row is inserted only when a header type is given, and it is named "Procedure N".
    if (headerType)
        db.run("INSERT INTO ph VALUES (?, ?, ?)",
               {procedure, *headerType, "Procedure " + std::to_string(procedure)});
    // An empty parameter is inserted as a default-constructed Value.
    auto param = [](const std::optional<int>& value) { return value ? Value(*value) : Value(); };
    // The column order is procedure, seq, level, type, oper, func, the six parameters, then
    // parent.
    for (const ProcedureRow& row : rows)
        db.run("INSERT INTO p VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {procedure, row.seq, row.level, row.type, row.oper, row.func, param(row.params[0]),
                param(row.params[1]), param(row.params[2]), param(row.params[3]),
                param(row.params[4]), param(row.params[5]), row.parent});
}

void ReplaceProcedure(Database& db, int procedure, std::string_view listing) {
    // Both the steps and the header of this procedure number are deleted before the new listing is
    // added, so no old row is left to clash with the new sequence numbers.
    db.run("DELETE FROM p WHERE GNum = ?", {procedure});
    db.run("DELETE FROM ph WHERE GNum = ?", {procedure});
    AddProcedure(db, procedure, listing);
}

std::string ConditionBetweenSteps(std::string_view lastStep) {
    // The raw string begins with a newline, which parses as a blank line and is skipped.
    // `lastStep` follows the ELSE branch as a line of its own, with whatever indentation it
    // carries.
    return R"(
action 1: 900
[Condition]
  IF
    check 5 and: 10 0 1 0 0
  THEN
    action 1: 901
  ELSE
    action 1: 902
)" + std::string(lastStep) +
           "\n";
}

} // namespace vesk::fixture
