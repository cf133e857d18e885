/*
 * Builds message text from chains of rows of table m into MessageText, and keeps the turn's
 * pending message. BuildMessage walks a chain and joins its pieces with MessageJoiner, whose blank
 * count carries over from piece to piece within one build. AppendMessage rebuilds on top of
 * DeferredMessage each time and stores the result back. FlushPendingMessage then moves that text
 * into the narrative. The pending text therefore grows across a turn until it is flushed.
 */
#include "narrative/Messages.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "narrative/Html.h"
#include "narrative/Narrative.h"

#include <set>

namespace vesk {

namespace {

// Lengths come from characterCount rather than the string's byte size.
int lengthOf(std::string_view text) {
    return static_cast<int>(characterCount(text));
}

void replaceLineBreaks(std::string& text) {
    // The search resumes past the four bytes of "<BR>", e.g. "a\r\nb" becomes "a<BR>b".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 4))
        text.replace(at, 2, "<BR>");
}

// Appends pieces to MessageText as the builder joins them: a piece after text of the same
// paragraph is preceded by two blanks when that text ends with a full stop, else by one. While
// the paragraph is still empty the blanks worked out last stay in force.
class MessageJoiner {
public:
    explicit MessageJoiner(SharedState& state) : state_(state) {}

    void append(std::string_view piece) {
        // The blank count is only worked out again once the paragraph has length. With
        // MessageLength 0 the last count stays, which is 0 at the start of a build, e.g. "Hello."
        // then "World" gives "Hello.  World".
        if (state_.MessageLength > 0)
            blanks_ = !state_.MessageText.empty() && state_.MessageText.back() == '.' ? 2 : 1;
        state_.MessageText.append(static_cast<std::size_t>(blanks_), ' ');
        state_.MessageText += piece;
        state_.MessageLength += lengthOf(piece) + blanks_;
    }

    void startParagraph(std::string_view piece) {
        // These become "<BR><BR>" through replaceLineBreaks. The length restarts at the new
        // paragraph's piece.
        state_.MessageText += "\r\n\r\n";
        state_.MessageText += piece;
        state_.MessageLength = lengthOf(piece);
    }

private:
    SharedState& state_;
    // Starts at 0, so a first piece on an empty paragraph gets no leading blanks.
    int blanks_ = 0;
};

// One row of table m, as far as the builder reads it.
struct MessageRow {
    std::string text;
    bool forcePara = false;
    int truncate = 0;
    int follower = 0;
};

bool readMessage(TSKELDM& data, int msgNum, int switchValue, MessageRow& row) {
    Table& m = data.tblMsg;
    if (!m.findKey({msgNum}))
        return false;
    row.text = m.field("MsgText").asString();
    row.forcePara = m.field("ForcePara").asBool();
    row.truncate = m.field("Truncate").asInt();
    // The column name relies on switchValue already being brought into 0..9 by BuildMessage.
    row.follower = m.field("switch" + std::to_string(switchValue)).asInt();
    return true;
}

} // namespace

void BuildMessage(EngineContext& ctx, bool reset, int msgNum, int switchValue,
                  std::string_view text) {
    SharedState& state = ctx.State;
    if (reset) {
        state.MessageText.clear();
        state.MessageLength = 0;
        state.MessageTruncate = 0;
    }
    if (switchValue < 0 || switchValue > 9)
        switchValue = 0;
    MessageJoiner joiner(state);
    if (!text.empty())
        joiner.append(text);
    // The warning appears only when there is no chain and no text at all.
    if (msgNum < 1 && text.empty() && state.TestingMode)
        ctx.Windows.MessageDlg("Testing Mode warning : unable to read Msg " +
                                   std::to_string(msgNum),
                               DialogType::Warning, DialogButtons::Ok);

    std::set<int> used; // a chain that comes back to a message ends there
    // A chain 5, 7, 5 stops after 7, because inserting 5 a second time fails.
    while (msgNum > 0 && used.insert(msgNum).second) {
        MessageRow row;
        if (!readMessage(ctx.Data, msgNum, switchValue, row)) {
            if (state.TestingMode) {
                // MessageLength is worked out again over the whole text after the note.
                state.MessageText += " [Invalid Msg: " + std::to_string(msgNum) + "]";
                state.MessageLength = lengthOf(state.MessageText);
            }
            break;
        }
        // Only the first non-zero Truncate counts. Only a reset brings it back to 0.
        if (state.MessageTruncate == 0)
            state.MessageTruncate = row.truncate;
        if (row.forcePara)
            joiner.startParagraph(row.text);
        else
            joiner.append(row.text);
        msgNum = row.follower;
    }
    replaceLineBreaks(state.MessageText);
}

void AppendMessage(EngineContext& ctx, int msgNum, int switchValue, std::string_view text) {
    SharedState& state = ctx.State;
    if (state.MessagePending) {
        // A pending message is continued, so the turn's earlier additions stay ahead of the new
        // one.
        state.MessageText = state.DeferredMessage;
        state.MessageLength = lengthOf(state.DeferredMessage);
        BuildMessage(ctx, false, msgNum, switchValue, text);
    } else {
        state.DeferredMessage.clear();
        BuildMessage(ctx, true, msgNum, switchValue, text);
    }
    state.DeferredMessage = state.MessageText;
    state.MessagePending = true;
    // The whole pending message is counted on each addition, so earlier text of the turn counts
    // again.
    CountCommandSteps(state, state.DeferredMessage.size() / PendingMessageBytesPerStep);
}

void FlushPendingMessage(SharedState& state) {
    // MessagePending is left as it is whether or not there is text.
    if (state.DeferredMessage.empty())
        return;
    AppendNarrative(state, state.DeferredMessage);
    state.DeferredMessage.clear();
}

void AppendImage(EngineContext& ctx, int picture) {
    // Message 0 reads no chain, and the non-empty text keeps the testing warning away.
    AppendMessage(ctx, 0, 0, ImageHtml(picture));
}

std::string WithoutLeadingParagraph(std::string_view text) {
    constexpr std::string_view paragraph = "<BR><BR>";
    // Only one leading "<BR><BR>" is removed.
    if (text.substr(0, paragraph.size()) == paragraph)
        text.remove_prefix(paragraph.size());
    return std::string(text);
}

} // namespace vesk
