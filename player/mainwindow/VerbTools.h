#pragma once

#include "GameWindows.h"
#include "gamedb/ItemKind.h"

#include <array>
#include <functional>
#include <string>

namespace vesk {

struct SharedState;
class CommandEngine;

// The screen cursors the item lists show: numbered as the program loads them.
enum class ListCursor { Hand = 5, UseWith = 8 };

// The entries of the object popup, in the order it lists them.
enum class PopupEntryKind { DefaultVerb, Examine, Take, Drop, TalkTo, Extra };
inline constexpr int PopupEntryCount = 6;

// One entry of the object popup: whether it shows, its caption and the verb it runs (its Tag).
struct PopupEntry {
    bool Visible = false;
    std::string Caption;
    int Tag = 0;
    bool operator==(const PopupEntry&) const = default;
};

// The object popup as it is built for one item, indexed by PopupEntryKind.
using VerbPopup = std::array<PopupEntry, PopupEntryCount>;

// The verbs that the tool bar's buttons choose for the list clicks, and what clicks on the
// item lists, the object popup and the command buttons run. It keeps the current verb, its
// word and conjunction, the hint beside the lists and the lists' cursor; the item of a
// two-item command under way lives in the shared state (FirstItemKind, FirstItemNumber). It
// shows nothing itself: after every change it calls `changed`, and the window shows hint() and
// cursor().
class VerbTools {
public:
    VerbTools(SharedState& state, CommandEngine& engine);

    // Called after the hint or the cursor may have changed.
    std::function<void()> changed;

    int currentVerb() const { return currentVerb_; }
    const std::string& verbText() const { return verbText_; }
    const std::string& conjunctText() const { return conjunctText_; }
    // The text of the hint label beside the lists.
    const std::string& hint() const { return hint_; }
    // Whether the hint may show beside the mouse over a list: from the mouse's entering a list
    // until the command it names starts or the verb is reset; a two-item command under way
    // keeps it.
    bool hintWanted() const { return hintWanted_; }
    ListCursor cursor() const { return cursor_; }

    // A verb button: its verb becomes the current one; the hint shows its word, or nothing
    // when the game has no such verb.
    void chooseVerb(int verb);
    // Reset: no item is pending, the hand cursor, the hint shows the verb word. Otherwise the
    // use-with cursor and the hint "verb conjunction...".
    void setVerbCursor(bool reset);
    // A compass button, Look, Inventory or Wait: the verb runs without an item.
    void runCommandButton(int verb);
    // The mouse enters a list: the hint is wanted; with Take/Drop chosen it names what a click
    // there does.
    void enterList(ItemListBox list);
    // A left click on an item's entry in a list.
    void clickEntry(ItemListBox list, ItemRef item);
    // The object popup for an item, in the environment or elsewhere; the item becomes the
    // popup's item (PopupItemKind, PopupItemNumber).
    VerbPopup buildVerbPopup(bool inEnvironment, ItemRef item);
    // A popup entry with this Tag was chosen: a verb above 0 runs on the popup's item.
    void choosePopupEntry(int tag);

private:
    // Runs a clicked command, its hint gone first.
    void runClickedCommand(int verb, ItemRef first, ItemRef second);
    void clickTakeOrDrop(ItemListBox list, ItemRef item);
    void clickTwoItemVerb(ItemRef item);
    std::string verbWord(int verb);
    void show();

    SharedState& state_;
    CommandEngine& engine_;
    int currentVerb_ = 1; // Examine
    std::string verbText_;
    std::string conjunctText_;
    std::string hint_;
    bool hintWanted_ = false;
    ListCursor cursor_ = ListCursor::Hand;
};

} // namespace vesk
