/*
 * Runs the sample game for tests. Each typed or clicked command first clears the narrative and
 * resets the conversation clicks, then goes through the engine's command line or click path, and
 * hands back only the narrative lines it added. Moving the player or an object goes through
 * MoveItem and then RefreshViews, so the environment and inventory lists that thingsInView reads
 * match the new places. The free functions then take those lines apart: EchoOf finds the echo
 * text, ReplyOf joins what follows, and FaultOf and ExpectEchoAndReply judge them.
 */
#include "SampleGamePlay.h"

#include "commands/CommandLine.h"
#include "commands/EchoText.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"
#include "view/Refresh.h"
#include "world/Location.h"
#include "world/Moving.h"

namespace vesk {

SampleGamePlay::SampleGamePlay() {
    // Points the recording windows at the same engine that the commands run through.
    game_.windows().engine = &game_.engine();
}

void SampleGamePlay::putPlayerIn(int room) {
    // The views are redrawn after each move because thingsInView copies the lists that the redraw
    // fills; without it they would still show the last room.
    MoveItem(ctx_, PlayerItem, room);
    RefreshViews(ctx_);
}

void SampleGamePlay::carry(int object) {
    // CarriedRoom is the room that isCarried tests, so an object put here counts as held.
    MoveItem(ctx_, {object, KindObject}, CarriedRoom);
    RefreshViews(ctx_);
}

std::vector<std::string> SampleGamePlay::type(const std::string& line) {
    // Must come before the command, so that the narrative holds only this command's lines and the
    // queued conversation clicks are fresh.
    beforeCommand();
    RunCommandLine(ctx_, line);
    return textLines();
}

std::vector<std::string> SampleGamePlay::typeIn(int room, const std::vector<int>& carried,
                                                const std::string& line) {
    // Objects go into the hands before the player is set down, so the last redraw and the typed
    // line both find them carried.
    for (int object : carried)
        carry(object);
    putPlayerIn(room);
    return type(line);
}

std::vector<std::string> SampleGamePlay::click(int verb, ItemRef item) {
    beforeCommand();
    // The echo is written before the click runs, so a clicked command yields the same
    // echo-then-reply lines as a typed one; the second item is left empty.
    EchoVerbAndObject(ctx_, verb, item, "");
    RunClickedCommand(ctx_, verb, item, NoItemRef);
    return textLines();
}

std::vector<ItemListEntry> SampleGamePlay::thingsInView() const {
    // Environment entries come first, then inventory; this is a copy, so later commands do not
    // change it.
    std::vector<ItemListEntry> things = state_.EnvironmentItems;
    things.insert(things.end(), state_.InventoryItems.begin(), state_.InventoryItems.end());
    return things;
}

bool SampleGamePlay::isCarried(const ItemListEntry& thing) {
    return IsItemDirectlyInRoom(ctx_.Data, thing.Item, CarriedRoom);
}

// An empty narrative, and Morwenna's conversation, should the command open it, ended with good
// night.
void SampleGamePlay::beforeCommand() {
    // Clearing the scripts before queueing drops any clicks that an earlier command left unused.
    ClearNarrative(state_);
    game_.windows().conversationScripts.clear();
    game_.windows().queueConversationClicks({"3:1", "0:-1"});
}

// The narrative's text lines, without the page's frame and the "<BR>" each line ends with.
std::vector<std::string> SampleGamePlay::textLines() const {
    const NarrativeLines& page = state_.NarrativeList;
    std::vector<std::string> lines;
    // Index 0 and the last two entries are the page's frame. Writing the test as index + 2 < size
    // keeps the unsigned size from wrapping below zero: a page of 5 gives indexes 1 and 2, and a
    // page of 3 or fewer gives nothing.
    for (std::size_t index = 1; index + 2 < page.size(); ++index) {
        std::string line = page[index];
        // Four is the length of "<BR>".
        if (line.ends_with("<BR>"))
            line.resize(line.size() - 4);
        lines.push_back(line);
    }
    return lines;
}

std::string EchoOf(const std::string& line) {
    const std::size_t open = line.find("<font");
    // The echo starts after the '>' that closes the font tag. If there is no "<font", start stays
    // npos and the line is rejected below.
    const std::size_t start = open == std::string::npos ? open : line.find('>', open);
    const std::size_t end = line.find("</font>");
    if (!line.starts_with("<BR><I><B>") || start == std::string::npos || end == std::string::npos)
        return {};
    // For "<BR><I><B><font color=x>X all</font></B></I>" this returns "X all".
    return line.substr(start + 1, end - start - 1);
}

std::string FaultOf(const std::vector<std::string>& lines, const std::string& verbWords) {
    // The blank after the verb's words keeps "Take" from matching the echo "Talk".
    if (lines.empty() || !EchoOf(lines.front()).starts_with(verbWords + " "))
        return "no echo that begins with \"" + verbWords +
               "\": " + (lines.empty() ? std::string() : EchoOf(lines.front()));
    if (lines.size() < 2)
        return "no reply";
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        // Any one of the three signs in any reply line is a fault.
        if (line.find("Nothing happens.") != std::string::npos || line.ends_with(" what?") ||
            line.find("is not one this game knows") != std::string::npos)
            return "the reply \"" + line + "\"";
    }
    return {};
}

std::string ReplyOf(const std::vector<std::string>& lines) {
    std::string reply;
    // The echo at index 0 is skipped, and the first reply line gets no leading blank.
    for (std::size_t index = 1; index < lines.size(); ++index)
        reply += (reply.empty() ? "" : " ") + lines[index];
    return reply;
}

void ExpectEchoAndReply(const std::vector<std::string>& lines, const std::string& echo,
                        const std::string& reply) {
    // ASSERT_FALSE leaves this function on failure, so front() below is never called on an empty
    // vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(EchoOf(lines.front()), echo);
    // The reply only has to appear somewhere in the joined text, and the whole text is printed
    // when it does not.
    EXPECT_NE(ReplyOf(lines).find(reply), std::string::npos) << ReplyOf(lines);
}

} // namespace vesk
