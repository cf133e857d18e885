#pragma once

#include <array>
#include <optional>
#include <vector>

namespace vesk {

struct EngineContext;
class TSKELDM;

// One choice of a conversation layer (a row of vc), as the engine reads it. Empty values read 0.
struct ChoiceRow {
    int Choice = 0;    // VChoice
    int Message = 0;   // VCMsg: the choice's text
    int Display = 0;   // VCDisplay: > 0 the echo's message, -1 the choice's text, else none
    int Frequency = 0; // VCFreq: times taken, counted up to 3
    int Type = 0;      // VCType: how the response is picked
    int Validity = 0;  // VCVal: the condition procedure; 0 none
    std::array<int, 9> Params{}; // VCParam0 .. VCParam8
};

// One response (a row of t). Empty values read 0.
struct ResponseRow {
    int Message = 0;   // TMsg
    int Procedure = 0; // TPgm
    int Follow = 0;    // TFollow: -1 ends, 0 stays, n goes to layer n
    bool Auto = false; // TAuto: the next layer's choice is taken automatically
};

// The active choices of a layer in VSeq order, read whole before any of them is acted on
// (procedures switch choices on and off).
std::vector<ChoiceRow> ReadActiveChoices(TSKELDM& dm, int conversation, int layer);

// The choice's row; empty without one.
std::optional<ChoiceRow> ReadChoice(TSKELDM& dm, int conversation, int layer, int choice);

// Writes VCFreq of the choice's row, found again by key; nothing without the row.
void WriteChoiceFrequency(TSKELDM& dm, int conversation, int layer, int choice, int frequency);

// The response's row; empty without one.
std::optional<ResponseRow> ReadResponse(TSKELDM& dm, int response);

// The attitude of the running conversation's partner: a person's attitude row (a missing row
// reads 0); 0 for a partner of any other kind.
int PartnerAttitude(EngineContext& ctx);

// Runs a procedure of the running conversation top-level, in the conversation's context.
// False when it ended the game: the conversation must stop, and a showing window has been
// closed as by the exit link. A procedure stopped at the command's bound closes a showing window
// likewise and passes CommandStopped on.
bool RunConversationProcedure(EngineContext& ctx, int procedure);

} // namespace vesk
