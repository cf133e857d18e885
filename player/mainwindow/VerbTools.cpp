#include "mainwindow/VerbTools.h"

#include "SharedState.h"
#include "gamedb/ItemKind.h"
#include "mainwindow/CommandEngine.h"

#include <algorithm>
#include <initializer_list>

namespace vesk {

namespace {

constexpr int examineVerb = 1;
constexpr int takeVerb = 2;
constexpr int dropVerb = 3;
constexpr int talkVerb = 4;
// While one of these verbs is chosen, the popup offers no Talk To of its own.
constexpr std::array<int, 2> talkingVerbs{talkVerb, 5};
constexpr int noItem = -1; // FirstItemKind and FirstItemNumber without a pending item
constexpr int playerPerson = 1;

// Verbs that a click on one entry runs at once on its item.
constexpr std::array<int, 6> oneItemVerbs{1, 4, 63, 64, 66, 67};
// Two-item verbs whose first click echoes the verb and the first item.
constexpr std::array<int, 9> echoedFirstItemVerbs{8, 9, 50, 51, 54, 55, 56, 58, 68};

template <std::size_t N> bool isOneOf(int verb, const std::array<int, N>& verbs) {
    return std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

bool isOneOf(int verb, std::initializer_list<int> verbs) {
    return std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

} // namespace

VerbTools::VerbTools(SharedState& state, CommandEngine& engine) : state_(state), engine_(engine) {}

void VerbTools::show() {
    if (changed)
        changed();
}

std::string VerbTools::verbWord(int verb) {
    const std::optional<VerbWords> words = engine_.FindVerb(verb);
    return words ? words->Verb : std::string();
}

void VerbTools::chooseVerb(int verb) {
    currentVerb_ = verb;
    setVerbCursor(true);
    if (const std::optional<VerbWords> words = engine_.FindVerb(verb)) {
        verbText_ = words->Verb;
        conjunctText_ = words->Conjunct;
        hint_ = verbText_;
    } else {
        hint_.clear();
    }
    show();
}

void VerbTools::setVerbCursor(bool reset) {
    if (reset) {
        state_.FirstItemKind = noItem;
        state_.FirstItemNumber = noItem;
        cursor_ = ListCursor::Hand;
        hint_ = verbText_;
    } else {
        cursor_ = ListCursor::UseWith;
        hint_ = verbText_ + " " + conjunctText_ + "...";
    }
    // A reset ends the command the hint belonged to; a pending item keeps asking for the next.
    hintWanted_ = !reset;
    show();
}

void VerbTools::runCommandButton(int verb) {
    engine_.EchoVerb(verb);
    runClickedCommand(verb, NoItemRef, NoItemRef);
    // A completed click command ends a two-item command under way.
    setVerbCursor(true);
}

void VerbTools::runClickedCommand(int verb, ItemRef first, ItemRef second) {
    // The hint goes with the command that used it: none shows while it runs, nor beside the
    // windows it opens.
    hintWanted_ = false;
    show();
    engine_.RunClickedCommand(verb, first, second);
}

void VerbTools::enterList(ItemListBox list) {
    if (currentVerb_ == takeVerb || currentVerb_ == dropVerb)
        hint_ = list == ItemListBox::Inventory ? "Drop" : "Take";
    hintWanted_ = true;
    show();
}

void VerbTools::clickEntry(ItemListBox list, ItemRef item) {
    if (isOneOf(currentVerb_, oneItemVerbs)) {
        engine_.EchoVerbAndObject(currentVerb_, item);
        runClickedCommand(currentVerb_, item, NoItemRef);
        setVerbCursor(true);
    } else if (currentVerb_ == takeVerb || currentVerb_ == dropVerb) {
        clickTakeOrDrop(list, item);
    } else {
        clickTwoItemVerb(item);
    }
}

void VerbTools::clickTakeOrDrop(ItemListBox list, ItemRef item) {
    int verb = takeVerb;
    if (list == ItemListBox::Environment) {
        engine_.EchoVerbAndObject(takeVerb, item);
        verbText_ = "Take";
    } else {
        verb = dropVerb;
        const bool player = item.kind == KindPerson && item.number == playerPerson;
        if (player || item.kind == KindRoom) {
            // Dropping oneself or a room runs without an echo; the previous command's must
            // not show in its place.
            engine_.ClearEcho();
            engine_.RestoreDefaultCursor();
        } else {
            engine_.EchoVerbAndObject(dropVerb, item);
        }
        verbText_ = "Drop";
    }
    runClickedCommand(verb, item, NoItemRef);
    setVerbCursor(true);
}

void VerbTools::clickTwoItemVerb(ItemRef item) {
    const int verb = currentVerb_;
    if (state_.FirstItemKind == noItem) {
        if (isOneOf(verb, echoedFirstItemVerbs)) {
            engine_.EchoVerbAndObject(verb, item);
        } else {
            // The second item's echo is added to this one: it starts empty, not as the
            // previous command's.
            engine_.ClearEcho();
            engine_.RestoreDefaultCursor();
        }
        state_.FirstItemKind = item.kind;
        state_.FirstItemNumber = item.number;
        setVerbCursor(false);
        return;
    }
    const ItemRef first = ItemRef(state_.FirstItemNumber, state_.FirstItemKind);
    if (first == item) {
        runClickedCommand(verb, item, NoItemRef);
    } else {
        engine_.EchoSecondObject(verb, item);
        runClickedCommand(verb, first, item);
    }
    setVerbCursor(true);
}

VerbPopup VerbTools::buildVerbPopup(bool inEnvironment, ItemRef item) {
    VerbPopup popup;
    auto entry = [&popup](PopupEntryKind which) -> PopupEntry& {
        return popup[static_cast<std::size_t>(which)];
    };
    const int defaultVerb = engine_.ItemDefaultVerb(item);
    if (defaultVerb > dropVerb)
        entry(PopupEntryKind::DefaultVerb) = {true, verbWord(defaultVerb), defaultVerb};
    if (!isOneOf(currentVerb_, {0, examineVerb, takeVerb, dropVerb, defaultVerb}))
        entry(PopupEntryKind::Extra) = {true, verbWord(currentVerb_), currentVerb_};
    entry(PopupEntryKind::Examine) = {true, "Examine", examineVerb};
    const bool object = item.kind == KindObject;
    entry(PopupEntryKind::Take) = {object && inEnvironment, "Take", takeVerb};
    entry(PopupEntryKind::Drop) = {object && !inEnvironment, "Drop", dropVerb};
    const bool person = item.kind == KindPerson;
    entry(PopupEntryKind::TalkTo) = {person && !isOneOf(currentVerb_, talkingVerbs), "Talk To",
                                     talkVerb};
    state_.PopupItemKind = item.kind;
    state_.PopupItemNumber = item.number;
    return popup;
}

void VerbTools::choosePopupEntry(int tag) {
    if (tag <= 0)
        return;
    const ItemRef item = ItemRef(state_.PopupItemNumber, state_.PopupItemKind);
    engine_.EchoVerbAndObject(tag, item);
    runClickedCommand(tag, item, NoItemRef);
    setVerbCursor(true);
}

} // namespace vesk
