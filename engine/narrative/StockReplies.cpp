/*
 * Draws a random wording of a stock reply and fills in its placeholders. ResponseFilter narrows
 * the responses table to one kind for exactly as long as the reading lasts. GetStockResponse moves
 * a random distance from the first row of the filtered rows, reads the text and then replaces "*"
 * and "@". AppendStockReply puts the result into the narrative.
 */
#include "narrative/StockReplies.h"

#include "EngineContext.h"
#include "Random.h"
#include "dataset/Filter.h"
#include "narrative/Narrative.h"

namespace vesk {

namespace {

std::string replacedEverywhere(std::string text, char placeholder, std::string_view by) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not replaced again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + by.size()))
        text.replace(at, 1, by);
    return text;
}

// Switches the responses' filter off again when the reply has been read, also when reading
// failed.
class ResponseFilter {
public:
    ResponseFilter(Table& responses, int kind) : responses_(responses) {
        // The stored response type is one above the kind.
        responses_.setFilter(Filter::equals("responsetype", static_cast<long long>(kind) + 1));
    }
    ~ResponseFilter() {
        // A destructor that throws while an exception is unwinding would end the program, so
        // errors here are swallowed.
        try {
            responses_.clearFilter();
        } catch (...) {
            // Only reached while an error from reading is on its way out already.
        }
    }
    ResponseFilter(const ResponseFilter&) = delete;
    ResponseFilter& operator=(const ResponseFilter&) = delete;

private:
    Table& responses_;
};

} // namespace

std::string GetStockResponse(EngineContext& ctx, TResponseType kind, std::string_view text) {
    Table& responses = ctx.Data.tblResponses;
    std::string reply;
    {
        ResponseFilter filter(responses, kind);
        responses.first();
        // The distance comes from RandomBelow over the filtered count. The hasRow check covers a
        // kind that has no rows.
        responses.moveBy(RandomBelow(ctx.State.Random, responses.recordCount()));
        if (responses.hasRow())
            reply = responses.field("ResponseString").asString();
    }
    // "*" is replaced first, so an "@" inside the inserted text becomes the narrator too.
    reply = replacedEverywhere(std::move(reply), '*', text);
    std::string_view narrator = "you";
    if (ctx.State.FirstPerson)
        narrator = "I";
    else if (!reply.empty() && reply.front() == '@')
        narrator = "You";
    return replacedEverywhere(std::move(reply), '@', narrator);
}

void AppendStockReply(EngineContext& ctx, TResponseType kind, std::string_view text) {
    AppendNarrative(ctx.State, GetStockResponse(ctx, kind, text));
}

} // namespace vesk
