// The captions of action steps on the game's state, the procedures' flow and what the player
// is shown.
#include "CodeTable.h"
#include "actions/ActionCodes.h"
#include "captions/CaptionPhrases.h"
#include "captions/CaptionWords.h"
#include "names/NameListLookup.h"

namespace vesk::captions {

namespace {

using Phrases = CaptionPhrases;
using P = const StepParams&;

// "Set X equal to V", "Add V to X", "Subtract V from X", "Multiply X by V" or "Divide X by V"
// by the operation 0 to 4; X is `setTarget` for setting and `target` otherwise.
std::string arithmetic(int operation, std::string_view setTarget, std::string_view target,
                       const std::string& value) {
    // An operation outside 0 to 4 yields an empty caption. targetFirst sets the order: operation 2
    // with X "Score" and V "5" gives "Subtract 5 from Score", while operation 3 gives "Multiply
    // Score by 5".
    if (operation < 0 || operation >= static_cast<int>(ArithmeticForms.size()))
        return {};
    const ArithmeticForm& form = ArithmeticForms[static_cast<std::size_t>(operation)];
    // Only setting uses setTarget, which lets strength set "Strength" while its other operations
    // name the score.
    std::string_view x = operation == 0 ? setTarget : target;
    if (form.targetFirst)
        return text(form.verb) + text(x) + text(form.joiner) + value;
    return text(form.verb) + value + text(form.joiner) + text(x);
}

// The value of actions 27, 36 and 55 by P2: 1 the number P4, 2 a random number up to P4,
// 3 gv(4).
std::string countValue(P p) {
    // A P2 outside 1 to 3 yields an empty value, so the arithmetic caption ends at its joiner. For
    // example, P2=2, P4=6 gives "Random Number (1 to 6)".
    switch (p[2]) {
    case 1:
        return decimal(p[4]);
    case 2:
        return "Random Number (1 to " + decimal(p[4]) + ")";
    case 3:
        return gv(p[4]);
    default:
        return {};
    }
}

// The switch value of a message shown by actions 1 and 13, by P2.
std::string switchLink(Phrases& ph, P p) {
    // Forms 3 and 4 name the pair (P4, P5), with every context slot allowed. Any other P2 gives an
    // empty link after "Link ".
    switch (p[2]) {
    case 1:
        return decimal(p[4]);
    case 2:
        return gv(p[4]);
    case 3:
        return "Appearance of " + ph.item({p[4], p[5]});
    case 4:
        return "State of " + ph.item({p[4], p[5]});
    default:
        return {};
    }
}

std::string missingMessage(Phrases& ph, std::string_view word, int message) {
    // With DescribeAction's phrases, word "Msg" and message 12 give "Invalid Action : Missing Msg
    // (12)".
    return ph.missing(text(word) + " (" + decimal(message) + ")");
}

std::string showMessage(Phrases& ph, int, P p) {
    // Existence is checked first, so a missing message replaces the whole caption rather than
    // showing a link.
    if (!ph.source().MessageExists(p[0]))
        return missingMessage(ph, "Msg", p[0]);
    return "Show Msg " + decimal(p[0]) + ", Link " + switchLink(ph, p);
}

std::string allowMove(Phrases&, int, P p) {
    // P0 of 0 allows and any other value prevents; P1 of 1 reads Reported and anything else
    // Silent.
    return text(either(p[0] == 0, "Allow Move", "Prevent Move")) +
           text(either(p[1] == 1, ", Reported", ", Silent"));
}

std::string globalArithmetic(Phrases& ph, int, P p) {
    std::string value;
    // P2 of 4 and 5 add item-based values to countValue's forms 1 to 3.
    if (p[2] == 4)
        value = "Appearance of " + ph.item({p[4], p[5]});
    else if (p[2] == 5)
        value = "State of " + ph.item({p[4], p[5]});
    else
        value = countValue(p);
    std::string variable = gv(p[0]);
    // The variable P0 serves as both targets, so P0=7, P1=1, P2=1, P4=3 gives "Add 3 to GV7".
    return arithmetic(p[1], variable, variable, value);
}

std::string cutScene(Phrases& ph, int, P p) {
    CaptionSource& source = ph.source();
    // The main message P0 is checked before the title, so its absence is reported first.
    if (!source.MessageExists(p[0]))
        return missingMessage(ph, "Msg", p[0]);
    // A title P1 of 0 means no title message and reads "[Title]". Any other P1 must exist, and its
    // text is quoted.
    if (p[1] != 0 && !source.MessageExists(p[1]))
        return missingMessage(ph, "Msg", p[1]);
    return "Cut Scene " + decimal(p[0]) + ", Link " + switchLink(ph, p) + ", entitled '" +
           (p[1] == 0 ? std::string("[Title]'") : source.MessageText(p[1]) + "'");
}

std::string gameMode(Phrases&, int, P p) {
    return text(either(p[0] == 1, "Enable ", "Disable ")) + text(Modes(p[1]));
}

std::string openConversation(Phrases& ph, int, P p) {
    return "Open Conversation '" + ph.listed(ConversationNamesList, p[0], "Conversation") + "'" +
           text(either(p[2] == 1, " & show Attitude", " & hide Attitude")) +
           " - END ALL PROCEDURES";
}

// The target P0 must always exist, but the source P4 is checked only when P2 is 1, a literal
// message. A P2 outside 1 to 4 leaves the source empty.
std::string changeMessage(Phrases& ph, int, P p) {
    CaptionSource& source = ph.source();
    if (!source.MessageExists(p[0]))
        return missingMessage(ph, "Message", p[0]);
    if (p[2] == 1 && !source.MessageExists(p[4]))
        return missingMessage(ph, "Message", p[4]);
    std::string from;
    switch (p[2]) {
    case 1:
        from = " Message " + decimal(p[4]);
        break;
    case 2:
        from = " Message of GV" + decimal(p[4]);
        break;
    case 3:
        from = " Value of GV" + decimal(p[4]);
        break;
    case 4:
        from = " Description of " + ph.item({p[4], p[5]});
        break;
    default:
        break;
    }
    // P1 of 1 appends; any other P1 overwrites. For example, P1=0, P0=5, P2=3, P4=2 gives
    // "Overwrite Message 5 with Value of GV2".
    if (p[1] == 1)
        return "Append" + from + " to Message " + decimal(p[0]);
    return "Overwrite Message " + decimal(p[0]) + " with" + from;
}

std::string standardResponse(Phrases&, int, P p) {
    return "Standard response : " + text(ReplyNames(p[0]));
}

std::string gameClock(Phrases&, int, P p) {
    // Every P1 other than 2 (a turn, days or an unknown quantity) goes through plain arithmetic.
    if (p[1] != 2) {
        std::string_view quantity = Quantities(p[1]);
        return arithmetic(p[0], quantity, quantity, countValue(p));
    }
    // P5 packs minutes times 100 plus seconds, so P4=9, P5=507 gives "09:05:07".
    std::string time = timeOfDay(p[4], p[5] / 100, p[5] % 100);
    // Setting the time ignores P2 and always uses the clock time.
    if (p[0] == 0)
        return "Set Game Time equal to " + time;
    // Every P0 other than 0 and 1 reads as subtract. For add or subtract, a P2 other than 1 or 2
    // gives an empty caption.
    bool add = p[0] == 1;
    std::string verb = add ? "Add " : "Subtract ";
    if (p[2] == 1)
        return verb + time + text(either(add, " to Game Time", " from Game Time"));
    if (p[2] == 2)
        return verb + gv(p[4]) +
               text(either(add, " seconds to Game Time", " seconds from Game Time"));
    return {};
}

std::string allowLookOrThrow(Phrases&, int code, P p) {
    return text(either(p[0] == 0, "Allow ", "Prevent ")) +
           text(either(code == ActionAllowLook, "Look", "Throw")) + " (Dir)" +
           text(either(p[1] == 1, ", Reported", ", Silent"));
}

std::string choiceValid(Phrases&, int, P p) {
    return text(either(p[0] == 1, "Set Choice to Valid", "Set Choice to Invalid"));
}

// The count is stored in the variable numbered one above P3, written as its decimal value.
std::string countItems(Phrases& ph, int, P p) {
    std::string caption = text(CountedItems(p[0]));
    if (p[3] == ContextRefKind)
        caption += either(p[2] == 1, "Context Action Room & store in GV",
                          "Context Person Room & store in GV");
    else
        caption += ph.room(p[2]) + " & store in GV";
    // The sum is done in std::int64_t, so a P3 of 2147483647 prints 2147483648 instead of
    // overflowing int.
    return caption + decimal(std::int64_t{p[3]} + 1);
}

std::string setResponse(Phrases&, int, P p) {
    return "Set Response to " + numberOrGv(p[2], p[3]);
}

std::string score(Phrases&, int, P p) {
    return arithmetic(p[0], "Score", "Score", countValue(p));
}

std::string storeGameValue(Phrases&, int, P p) {
    std::string caption;
    if (p[0] == 2)
        caption = "Store Score in GV";
    else if (p[0] == 3)
        caption = "Store Strength in GV";
    else
        caption = StoredGameValues(p[1]);
    return caption + decimal(p[2]);
}

std::string setChoice(Phrases& ph, int, P p) {
    // P0 is the conversation, P2 the layer and P4 the choice. The slot 1 lists are refilled before
    // their names are read. P5 of 1 reads Active and anything else Inactive.
    return "Set Choice " + ph.choiceInConversation(p[0], p[2], p[4]) +
           text(either(p[5] == 1, " to Active", " to Inactive"));
}

std::string turnProcedure(Phrases&, int, P p) {
    // P0 of 1 reads pre-process and anything else post-process. P2 and P3 go through numberOrGv
    // like setResponse.
    return text(either(p[0] == 1, "Set Pre-Process Procedure to ",
                       "Set Post-Process Procedure to ")) +
           numberOrGv(p[2], p[3]);
}

// Setting the strength reads "Set Strength", the other operations name the score, as game
// authors know the caption.
std::string strength(Phrases&, int, P p) {
    // Operation 0 with value 5 gives "Set Strength equal to 5", while operation 1 gives "Add 5 to
    // Score".
    return arithmetic(p[0], "Strength", "Score", countValue(p));
}

// The lambdas capture nothing, so they convert to CodeCaption pointers. Codes handled by the world
// table are absent here.
constexpr auto GameCaptions = MakeCodeTable<CodeCaption, ActionCodeCount>({
    {ActionShowMessage, showMessage},
    {ActionAllowMove, allowMove},
    {ActionGlobalArithmetic, globalArithmetic},
    {ActionBreakLoop, [](Phrases&, int, P) { return std::string("Break Loop"); }},
    {ActionCallProcedure, [](Phrases&, int, P p) { return "Call Procedure " + decimal(p[0]); }},
    {ActionJumpToProcedure,
     [](Phrases&, int, P p) { return "Jump to Procedure " + decimal(p[0]); }},
    {ActionCutScene, cutScene},
    {ActionSetMode, gameMode},
    {ActionEndProcedure,
     [](Phrases&, int, P p) {
         return text(either(p[0] == 1, "End Procedure - Relative", "End Procedure - Absolute"));
     }},
    {ActionOpenConversation, openConversation},
    {ActionWriteMessage, changeMessage},
    {ActionStandardResponse, standardResponse},
    {ActionGameTimeArithmetic, gameClock},
    {ActionAllowLook, allowLookOrThrow},
    {ActionSetChoiceValid, choiceValid},
    {ActionEndGame, [](Phrases&, int, P) { return std::string("End Game"); }},
    {ActionCountItems, countItems},
    {ActionSetResponse, setResponse},
    {ActionScoreArithmetic, score},
    {ActionAllowThrow, allowLookOrThrow},
    {ActionStoreInGlobal, storeGameValue},
    {ActionSetChoiceActive, setChoice},
    {ActionSetProcessProcedure, turnProcedure},
    {ActionShowImage,
     [](Phrases& ph, int, P p) { return "Show Image " + ph.source().ImageName(p[0]); }},
    {ActionChangeStyle, [](Phrases&, int, P) { return std::string("Change Style"); }},
    {ActionClearNarrative, [](Phrases&, int, P) { return std::string("Clear Narrative"); }},
    {ActionStrengthArithmetic, strength},
    {ActionPlaySound,
     [](Phrases& ph, int, P p) { return "Play Sound " + ph.source().SoundName(p[0]); }},
});

} // namespace

CodeCaption GameActionCaption(int code) {
    // DescribeAction reaches this only after the world table has no entry for the code.
    return CodeTableEntry(GameCaptions, code);
}

} // namespace vesk::captions
