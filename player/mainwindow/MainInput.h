#pragma once

#include "gamedb/ItemKind.h"
#include "mainwindow/VerbTools.h"
#include "resources/Resources.h"

#include <QObject>
#include <QPoint>

class QKeyEvent;
class QMenu;

namespace vesk {

class CommandEngine;
class ListBoxOver;
class MainWindow;
struct SharedState;

// Turns what the user does in the main window into calls of the engine: the command box and
// the keys typed anywhere in the window (a key preview over the whole window), the tool bar's
// command and verb buttons, the compass pad, the mouse over the item lists and their hint
// label, clicks on list entries, the object popup and the narrative's item links. It decides
// nothing about the game: the verb tools hold the click rules, the engine runs the commands.
class MainInput : public QObject {
    Q_OBJECT
public:
    // Connects to the window's components; the window, the state and the engine outlive it.
    MainInput(MainWindow& window, SharedState& state, CommandEngine& engine,
              const PlayerCursors& cursors);

    VerbTools& verbTools() { return tools_; }

    // Runs the typed line of the command box (the engine shows the narrative after it) and,
    // while the game goes on, empties the box. A blank line does nothing.
    void submitCommand();
    // Opens the object popup for an item at the last mouse position over the lists or the
    // narrative.
    void openVerbPopup(bool inEnvironment, ItemRef item);
    // The last mouse position over the lists or the narrative, in screen coordinates: where
    // the popup opens.
    QPoint lastMousePosition() const { return mouse_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButtons();
    void connectList(ListBoxOver* list, ItemListBox side);
    bool previewKey(QObject* receiver, QKeyEvent* key);
    // Up and Down in the command box walk its history; false for any other key.
    bool recallCommand(const QKeyEvent* key);
    void showVerbTools();

    MainWindow& window_;
    SharedState& state_;
    CommandEngine& engine_;
    PlayerCursors cursors_;
    VerbTools tools_;
    QPoint mouse_;
    bool overList_ = false;
};

} // namespace vesk
