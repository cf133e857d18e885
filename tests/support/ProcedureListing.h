#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {
class Database;
}

namespace vesk::fixture {

// One row of table p as a listing gives it.
struct ProcedureRow {
    int seq = 0;                                // GSeq: the step's place, from 0
    int level = 0;                              // GLevel: the indentation
    int type = 0;                               // GType
    int oper = 0;                               // GOper
    int func = 0;                               // GFunc
    std::array<std::optional<int>, 6> params{}; // GParam0 .. GParam5; empty: a Null value
    int parent = -1; // GParent: the GSeq of the nearest earlier step one level up, else -1
};

// Turns an indented listing of a procedure into rows of table p, so that a test shows a
// procedure as the debugger's tree does. One step per line; two spaces of indentation per
// level give GLevel; blank lines and lines starting with '#' are skipped. A line is a step
// word, then optionally ':' and up to six numbers GParam0 .. GParam5 (missing ones are 0;
// "null" stores an empty value). The words:
//
//   [Condition]  [Loop]  [Location Loop]  [Class Loop]  IF  THEN  ELSE  REPEAT  UNTIL
//   AND  OR                    connectors (GOper 1, 2)
//   [...] and  [...] or        bracket groups (GOper 1, 2)
//   check N and  check N or    a check with code N (GOper 1, 2)
//   action N                   an action with code N
//   FOR EACH  class  DO        kinds 100, 101, 102 inside a [Class Loop]; 103, 104, 107
//                              inside a [Location Loop] (the nearest enclosing one decides)
//   IN ROOM  room  OTHERWISE
//   SWITCH location  SWITCH context  SWITCH GV  CASE location  CASE item  CASE GV
//   empty  [Unallocated]       kinds 11 and 10, which the runner does not load
//   step T                     any GType T (GOper and GFunc 0), for shapes the words cannot give
//
// For example, "if GV 1 equals 5, show message 900, else message 901":
//
//   [Condition]
//     IF
//       check 5 and: 1 0 1 0 5 0
//     THEN
//       action 1: 900 0 1
//     ELSE
//       action 1: 901 0 1
//
// and a class loop over the objects of class 9 (ClType 5):
//
//   [Class Loop]
//     FOR EACH
//       class: 9 5
//     DO
//       action 1: 950 0 3 0 1 5
//
// Levels are not checked against each other, so malformed procedures can be written too.
// Throws std::invalid_argument naming the line for an unknown word, bad indentation, a bad
// number, more than six parameters, or FOR EACH, class or DO outside a class or location loop.
std::vector<ProcedureRow> ParseProcedureListing(std::string_view listing);

// Adds procedure `procedure` to the game database: its header row in ph (GType `headerType`,
// 1 for an ordinary procedure, 3 for an automatic one; no header when empty), then its steps
// from the listing as rows of p. Throws as ParseProcedureListing does, and DatabaseError.
void AddProcedure(Database& db, int procedure, std::string_view listing,
                  std::optional<int> headerType = 1);

// Adds procedure `procedure` as AddProcedure does, with an ordinary header, in place of its
// earlier rows in ph and p.
void ReplaceProcedure(Database& db, int procedure, std::string_view listing);

// A procedure of the procedures fixture (procedures.sql) with a [Condition] between two steps:
// node 0 shows "a", 1 [Condition], 2 IF, 3 the check (GV 10 is 0: true), 4 THEN, 5 shows "b",
// 6 ELSE, 7 shows "c", and node 8 is `lastStep`, a listing line.
std::string ConditionBetweenSteps(std::string_view lastStep);

} // namespace vesk::fixture
