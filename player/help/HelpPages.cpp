// The pages of the player's help, one per help context.
#include "help/HelpService.h"

#include <array>

namespace vesk {

namespace {

// Its links use the "context:N" form that HelpService follows; each N is a HelpContext value that
// has a page in the table below.
constexpr const char* indexBody = R"(
<p>VESK plays text adventures: you read what happens in the narrative and say what you do
next, and the game answers.</p>
<ul>
<li><a href="context:2">Tutorial: how to play</a></li>
<li><a href="context:12">Installing a game</a></li>
<li><a href="context:13">Starting a new game</a></li>
<li><a href="context:14">Loading a saved game</a></li>
<li><a href="context:15">Continuing a game</a></li>
</ul>
<p>File &gt; Save keeps your position; File &gt; Welcome returns to the start screen. The View
menu changes the layout, the colours and the size of the text, and shows the transcript of
what you did.</p>)";

constexpr const char* tutorialBody = R"(
<p><b>Typing.</b> Type a command into the box below the narrative and press Enter:
<i>look</i>, <i>north</i>, <i>take lamp</i>, <i>put coin in box</i>. You may start typing
anywhere in the window; the letters go into the box. Several commands separated by commas
run one after the other. The box remembers what you typed: open its list to use a command
again.</p>
<p><b>Clicking.</b> The compass moves you; Look, Inventory and Wait do what they say. The verb
buttons choose what a click on an item does: choose Examine and click the lamp in the
Environment list, or Take/Drop to take an item from the Environment list or drop one from
the Inventory list. Verbs for two items, such as Give, take two clicks: first the item, then
what it goes to.</p>
<p><b>Right-clicking</b> an item, or clicking a linked item in the narrative, opens a menu of
what you can do with it.</p>
<p><b>The map</b> page draws the rooms you have found. Save often: File &gt; Save.</p>)";

constexpr const char* installBody = R"(
<p><b>Install</b> asks for a game file (.VSK) and installs it in place of the game installed
before. Afterwards the start screen shows the new game; press New to begin it.</p>)";

constexpr const char* newGameBody = R"(
<p><b>New</b> starts the installed game from its beginning. A game you have not saved is
lost, so the player asks first.</p>)";

constexpr const char* loadBody = R"(
<p><b>Load</b> asks for a saved game (.VSG) and goes on from where it was saved.</p>)";

constexpr const char* continueBody = R"(
<p><b>Continue</b> goes back to the game you were playing, where you left it.</p>)";

// Index must stay first, because HelpPageOf falls back to pages[0] for a context without an entry.
// Each Context must appear once, since the search returns the first match.
constexpr std::array<HelpPage, 6> pages{{
    {HelpContext::Index, "Contents", indexBody},
    {HelpContext::Tutorial, "Tutorial", tutorialBody},
    {HelpContext::Install, "Installing a game", installBody},
    {HelpContext::NewGame, "Starting a new game", newGameBody},
    {HelpContext::Load, "Loading a saved game", loadBody},
    {HelpContext::Continue, "Continuing a game", continueBody},
}};

} // namespace

// A linear search over the table. For example context 7, which has no page, gets the Contents
// page. The returned reference points into the static table, so it stays valid for the life of the
// program.
const HelpPage& HelpPageOf(int context) {
    for (const HelpPage& page : pages)
        if (static_cast<int>(page.Context) == context)
            return page;
    return pages[0];
}

} // namespace vesk
