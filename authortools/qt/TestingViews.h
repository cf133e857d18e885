#pragma once

#include "itemlist/ItemActions.h"

#include <QObject>

class QWidget;

namespace vesk {

struct EngineContext;
class ItemListWindow;
class ProcedureDialog;
class ReportDialog;

// The testing views of the player: the item list, the report window and the procedure viewer
// and step debugger. The player makes one
// at start, with its main window as parent, and forwards to it what the engine and the Tools
// menu ask of these windows; the commands of the item list run here, on the engine context
// handed in, which must outlive this object. A database error in one of them is shown in an
// error message and ends only that command.
class TestingViews : public QObject {
    Q_OBJECT
public:
    // `centreMap` centres the map on the current room after Move To (may be empty).
    TestingViews(EngineContext& ctx, QWidget* mainWindow, CentreMapFunction centreMap);

    // Tools > Item List: shows the item list, centred the first time.
    void ShowItemList();
    // Rebuilds the item list's tree from the shared name lists.
    void BuildItemTree();
    // Hides the item list and its report window.
    void HideItemList();
    // The runner's hand-over: the step debugger shows the procedure handed over.
    void BuildProcedureTree();
    // Shows the step debugger modally until the procedure it opened for ends or is aborted.
    void RunStepDebugger();

    ItemListWindow* itemList() const { return itemList_; }
    ReportDialog* report() const { return report_; }
    ProcedureDialog* procedures() const { return procedures_; }

private:
    // The commands of the item list on its selected node; they do nothing without one.
    void moveTo();
    void takeDrop();
    void viewDetails();
    void reportGlobals();

    EngineContext& ctx_;
    CentreMapFunction centreMap_;
    ItemListWindow* itemList_ = nullptr;    // owned by the main window
    ReportDialog* report_ = nullptr;        // owned by the item list
    ProcedureDialog* procedures_ = nullptr; // owned by the main window
};

} // namespace vesk
