/*
 * Wires the item list's commands to the engine context and forwards the player's requests to the
 * testing windows. The constructor makes the item list and the procedure dialog under the main
 * window and the report dialog under the item list. Each item list action runs one private command
 * on the list's selected node, or on the shared data. The two report commands build their report
 * inside RunShowingDatabaseErrors and show it only once it is complete.
 */
#include "qt/TestingViews.h"

#include "EngineContext.h"
#include "commands/CommandErrors.h"
#include "itemlist/ItemTree.h"
#include "itemlist/Report.h"
#include "qt/GuardedConnection.h"
#include "qt/ItemListWindow.h"
#include "qt/ProcedureDialog.h"
#include "qt/ReportDialog.h"

#include <QAction>
#include <QWidget>

namespace vesk {

TestingViews::TestingViews(EngineContext& ctx, QWidget* mainWindow, CentreMapFunction centreMap)
    : QObject(mainWindow), ctx_(ctx), centreMap_(std::move(centreMap)) {
    setObjectName("TestingViews");
    itemList_ = new ItemListWindow(mainWindow);
    report_ = new ReportDialog(itemList_);
    procedures_ = new ProcedureDialog(ctx_, mainWindow);
    // Move To and Take Drop connect through ConnectGuarded with the context; View Details and
    // Report Globals connect directly.
    ConnectGuarded(itemList_->moveToAction(), &QAction::triggered, this, ctx_,
                   [this] { moveTo(); });
    ConnectGuarded(itemList_->takeDropAction(), &QAction::triggered, this, ctx_,
                   [this] { takeDrop(); });
    connect(itemList_->viewDetailsAction(), &QAction::triggered, this, &TestingViews::viewDetails);
    connect(itemList_->reportGVsAction(), &QAction::triggered, this, &TestingViews::reportGlobals);
}

void TestingViews::ShowItemList() {
    itemList_->showWindow();
}

void TestingViews::BuildItemTree() {
    itemList_->setTree(vesk::BuildItemTree(ctx_.State));
}

void TestingViews::HideItemList() {
    report_->hide();
    itemList_->hide();
}

void TestingViews::BuildProcedureTree() {
    procedures_->handOver();
}

void TestingViews::RunStepDebugger() {
    procedures_->runModal();
}

void TestingViews::moveTo() {
    if (const std::optional<TTreeData2> node = itemList_->selectedNode())
        TestingMoveTo(ctx_, *node, centreMap_);
}

void TestingViews::takeDrop() {
    if (const std::optional<TTreeData2> node = itemList_->selectedNode())
        TestingTakeDrop(ctx_, *node);
}

void TestingViews::viewDetails() {
    const std::optional<TTreeData2> node = itemList_->selectedNode();
    // The command checks the node's enabled actions itself, so a node without View Details shows
    // nothing even when the action fires.
    if (!node || !EnabledItemActions(&*node).ViewDetails)
        return;
    // The report stays empty when a database error ends the lambda early, and then the dialog is
    // not shown.
    std::optional<Report> report;
    RunShowingDatabaseErrors(ctx_, [&] {
        report = ItemDetailsReport(ctx_, {node->Number, node->Kind});
    });
    if (report)
        report_->showReport(*report);
}

void TestingViews::reportGlobals() {
    std::optional<Report> report;
    RunShowingDatabaseErrors(ctx_, [&] { report = GlobalVariablesReport(ctx_.Data); });
    if (report)
        report_->showReport(*report);
}

} // namespace vesk
