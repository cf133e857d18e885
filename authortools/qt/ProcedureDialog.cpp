/*
 * Displays and drives a ProcedureStepper. The stepper holds the procedure's nodes, selection,
 * texts and outcomes, and the dialog mirrors them in a tree widget, two label bars and shared
 * actions. The nine actions, the timer and the tree's selection signal are connected through
 * ConnectGuarded with ctx_. Most commands call one stepper method and pass its StepperOutcome to
 * finish, which closes the dialog on ClosedOk or ClosedCancel and otherwise calls showState.
 * showState rebuilds the tree only when the stepper's TreeRevision differs from the one last
 * shown; otherwise it only refreshes captions, selection and bars. The showing_ flag keeps
 * selection changes made by the dialog itself from being sent back to the stepper.
 */
#include "qt/ProcedureDialog.h"

#include "commands/CommandErrors.h"
#include "qt/GuardedConnection.h"
#include "qt/StepIcons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Continuous Play's pause between two steps.
constexpr int UsualTickInterval = 1000;

// Where a tree item keeps the number of its node.
constexpr int NodeRole = Qt::UserRole;

// The menus use the text with its & accelerator, such as "Continuous &Play", and the buttons use
// the plain icon text, "Continuous Play".
QAction* makeAction(QObject* owner, const char* text, const char* button, const char* name) {
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    // The tool buttons show the icon text, the menus the text.
    action->setIconText(button);
    return action;
}

QLabel* makeBar(QWidget* owner, const char* name) {
    auto* bar = new QLabel(owner);
    bar->setObjectName(name);
    // Titles and message texts come from the game: shown as written, never as markup.
    bar->setTextFormat(Qt::PlainText);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Sunken);
    // With no text interaction the bar's text cannot be selected or clicked.
    bar->setTextInteractionFlags(Qt::NoTextInteraction);
    return bar;
}

} // namespace

ProcedureDialog::ProcedureDialog(EngineContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), ctx_(ctx), stepper_(ctx) {
    setObjectName("TestPgmForm");
    setWindowTitle("Procedure");
    resize(520, 480);

    statusPgmTitle_ = makeBar(this, "statusPgmTitle");
    statusPgmText_ = makeBar(this, "statusPgmText");
    treeCondition_ = new StepTree(this);
    treeCondition_->setObjectName("treeCondition");
    treeCondition_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeCondition_->setSelectionMode(QAbstractItemView::SingleSelection);
    treeCondition_->setContextMenuPolicy(Qt::CustomContextMenu);

    timerProg_ = new QTimer(this);
    timerProg_->setObjectName("timerProg");
    // Single shot: tick starts the next interval only when the stepper reports Stopped, so any
    // other outcome ends Continuous Play by itself.
    timerProg_->setSingleShot(true);
    timerProg_->setInterval(UsualTickInterval);
    ConnectGuarded(timerProg_, &QTimer::timeout, this, ctx_, [this] { tick(); });

    // Actions come first, because the tool panel adds them to its buttons.
    buildActions();
    buildToolPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(statusPgmTitle_);
    layout->addWidget(pnlToolbar_);
    layout->addWidget(treeCondition_, 1);
    layout->addWidget(statusPgmText_);
    // The menus come after the layout, because buildMenus calls layout()->setMenuBar, which needs
    // the layout to exist.
    buildMenus();

    ConnectGuarded(treeCondition_, &QTreeWidget::itemSelectionChanged, this, ctx_,
                   [this] { followSelection(); });
    // The popup itself is not guarded; the actions it triggers are.
    connect(treeCondition_, &QWidget::customContextMenuRequested, this,
            &ProcedureDialog::openPopup);
    // Skip, Evaluate and Set Decision start disabled until the stepper's state is first shown.
    enableCommands({});
}

void ProcedureDialog::buildActions() {
    step_ = makeAction(this, "&Step Through", "Step Through", "spdStep");
    walk_ = makeAction(this, "Continuous &Play", "Continuous Play", "spdWalk");
    run_ = makeAction(this, "&Fast Forward", "Fast Forward", "spdRun");
    abort_ = makeAction(this, "&Abort Procedure", "Abort Procedure", "spdAbort");
    skip_ = makeAction(this, "S&kip Step", "Skip Step", "spdSkip");
    evaluate_ = makeAction(this, "&Evaluate Check", "Evaluate Check", "spdEval");
    decision_ = makeAction(this, "Set &Decision", "Set Decision", "spdDecision");
    expandAll_ = makeAction(this, "E&xpand All", "Expand All", "menuExpandAll");
    collapseAll_ = makeAction(this, "&Collapse All", "Collapse All", "menuCollapseAll");
    const struct {
        QAction* action;
        void (ProcedureDialog::*command)();
    } commands[] = {
        {step_, &ProcedureDialog::stepThrough},        {walk_, &ProcedureDialog::continuousPlay},
        {run_, &ProcedureDialog::fastForward},         {abort_, &ProcedureDialog::abortProcedure},
        {skip_, &ProcedureDialog::skipStep},           {evaluate_, &ProcedureDialog::evaluateCheck},
        {decision_, &ProcedureDialog::setDecision},    {expandAll_, &ProcedureDialog::expandAll},
        {collapseAll_, &ProcedureDialog::collapseAll},
    };
    for (const auto& entry : commands)
        ConnectGuarded(entry.action, &QAction::triggered, this, ctx_,
                       [this, command = entry.command] { (this->*command)(); });
}

void ProcedureDialog::buildMenus() {
    // A QDialog has no menu bar of its own; the layout's setMenuBar places this one above the
    // other widgets.
    auto* bar = new QMenuBar(this);
    menuEdit_ = bar->addMenu("&Edit");
    menuEdit_->setObjectName("menuEdit");
    menuEdit_->addActions({skip_, evaluate_, decision_});
    menuView_ = bar->addMenu("&View");
    menuView_->setObjectName("menuView");
    menuView_->addActions({expandAll_, collapseAll_});
    menuRun_ = bar->addMenu("&Run");
    menuRun_->setObjectName("menuRun");
    menuRun_->addActions({step_, walk_, run_, abort_});
    layout()->setMenuBar(bar);

    popup_ = new QMenu(this);
    popup_->setObjectName("popupCondition");
    popup_->addActions({step_, walk_, run_, abort_});
    popup_->addSeparator();
    popup_->addActions({skip_, evaluate_, decision_});
    popup_->addSeparator();
    popup_->addActions({expandAll_, collapseAll_});
}

void ProcedureDialog::buildToolPanel() {
    pnlToolbar_ = new QWidget(this);
    pnlToolbar_->setObjectName("pnlToolbar");
    auto* row = new QHBoxLayout(pnlToolbar_);
    row->setContentsMargins(0, 0, 0, 0);
    // Expand All and Collapse All get no buttons; they are only in the View menu and the popup.
    for (QAction* action : {step_, walk_, run_, abort_, skip_, evaluate_, decision_}) {
        auto* button = new QToolButton(pnlToolbar_);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setObjectName(action->objectName() + "Button");
        row->addWidget(button);
    }
    // The stretch keeps the buttons packed at the left however wide the dialog is.
    row->addStretch(1);
}

void ProcedureDialog::setTickInterval(int milliseconds) {
    // A running interval is not shortened; the new value applies from the timer's next start.
    timerProg_->setInterval(milliseconds);
}

void ProcedureDialog::handOver() {
    // The timer stops first, so no tick can step the procedure that is being handed over.
    timerProg_->stop();
    stepper_.HandOver();
    showState();
}

int ProcedureDialog::runModal() {
    stepper_.Begin();
    // The state is shown before exec, so the tree is already filled when the dialog appears.
    showState();
    // Raised above the item list once shown; shown by exec() itself, which makes it modal.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
    return exec();
}

// Closing the window aborts the procedure, as one window event: a database error ends it with an
// error message, and the window stays as it was.
void ProcedureDialog::reject() {
    // QDialog::reject is not called here: the window closes only if Abort's outcome, through
    // finish, is ClosedOk or ClosedCancel.
    RunShowingDatabaseErrors(ctx_, [this] { abortProcedure(); });
}

void ProcedureDialog::done(int result) {
    // Stopping here covers closes by any route, so no tick follows a close.
    timerProg_->stop();
    QDialog::done(result);
}

void ProcedureDialog::stepThrough() {
    // A manual step ends Continuous Play.
    timerProg_->stop();
    finish(stepper_.StepThrough());
}

void ProcedureDialog::continuousPlay() {
    // The first step comes only after one interval, 1000 ms unless setTickInterval changed it.
    timerProg_->start();
}

// A tick steps like Step Through; only a stop at a step not yet executed asks for the next.
void ProcedureDialog::tick() {
    // A timeout arriving after the window has been hidden is ignored.
    if (!isVisible())
        return;
    const StepperOutcome outcome = stepper_.Tick();
    // The timer restarts before finish runs, so if finish closes the dialog, done's stop comes
    // last and wins.
    if (outcome == StepperOutcome::Stopped)
        timerProg_->start();
    finish(outcome);
}

void ProcedureDialog::fastForward() {
    timerProg_->stop();
    finish(stepper_.FastForward());
}

void ProcedureDialog::abortProcedure() {
    timerProg_->stop();
    finish(stepper_.Abort());
}

void ProcedureDialog::skipStep() {
    // The view is refreshed only when the stepper reports that the skip happened.
    if (stepper_.SkipStep())
        showSelection();
}

void ProcedureDialog::evaluateCheck() {
    stepper_.EvaluateCheck();
}

void ProcedureDialog::setDecision() {
    if (stepper_.SetDecision())
        showSelection();
}

void ProcedureDialog::expandAll() {
    treeCondition_->expandAll();
}

void ProcedureDialog::collapseAll() {
    // The top node is selected and shown before collapsing, so the current item cannot end up
    // inside a hidden branch.
    stepper_.SelectTopForCollapse();
    showSelection();
    treeCondition_->collapseAll();
}

void ProcedureDialog::finish(StepperOutcome outcome) {
    switch (outcome) {
    case StepperOutcome::ClosedOk:
        done(QDialog::Accepted);
        return;
    case StepperOutcome::ClosedCancel:
        done(QDialog::Rejected);
        return;
    // Any other outcome, Stopped among them, leaves the window open and shows the new state.
    default:
        showState();
        return;
    }
}

void ProcedureDialog::showState() {
    // shownRevision_ starts at -1, so the first call rebuilds the tree unless the stepper's
    // revision is also -1.
    if (shownRevision_ != stepper_.TreeRevision())
        showTree();
    else
        showSelection();
}

void ProcedureDialog::showTree() {
    shownRevision_ = stepper_.TreeRevision();
    // Clearing and refilling the tree emit selection signals; the flag makes followSelection
    // ignore them.
    showing_ = true;
    treeCondition_->clear();
    items_.clear();
    const std::vector<ProcedureTreeNode>& nodes = stepper_.Nodes();
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, NodeRole, static_cast<int>(node));
        const QIcon icon = StepIconImage(nodes[node].Icon);
        if (!icon.isNull())
            item->setIcon(0, icon);
        const int parent = nodes[node].Parent;
        // items_ is filled in node order, so a parent must come earlier than its child. A negative
        // or later parent makes the node top-level: with parents -1, 0, 0, 1, node 3 goes under
        // node 1, and nodes 1 and 2 go under node 0.
        if (parent >= 0 && static_cast<std::size_t>(parent) < node)
            items_[static_cast<std::size_t>(parent)]->addChild(item);
        else
            treeCondition_->addTopLevelItem(item);
        items_.push_back(item);
    }
    treeCondition_->expandAll();
    // The flag is cleared here because showSelection sets and clears it itself.
    showing_ = false;
    showSelection();
    if (QTreeWidgetItem* selected = treeCondition_->currentItem())
        treeCondition_->scrollToStep(selected, QAbstractItemView::PositionAtTop);
}

void ProcedureDialog::showSelection() {
    showing_ = true;
    // Every caption is rewritten on each call, since the stepper may change the caption of any
    // node as it runs.
    for (std::size_t node = 0; node < items_.size(); ++node)
        items_[node]->setText(0,
                              QString::fromStdString(stepper_.NodeCaption(static_cast<int>(node))));
    const int selected = stepper_.Selected();
    // A negative or out-of-range selection from the stepper clears the tree's selection instead of
    // indexing items_.
    if (selected >= 0 && static_cast<std::size_t>(selected) < items_.size()) {
        QTreeWidgetItem* item = items_[static_cast<std::size_t>(selected)];
        treeCondition_->setCurrentItem(item);
        treeCondition_->scrollToStep(item);
    } else {
        treeCondition_->clearSelection();
    }
    showing_ = false;
    setWindowTitle(QString::fromStdString(stepper_.Caption()));
    statusPgmTitle_->setText(QString::fromStdString(stepper_.Title()));
    statusPgmText_->setText(QString::fromStdString(stepper_.StepInfo()));
    enableCommands(stepper_.Commands());
}

void ProcedureDialog::enableCommands(StepCommands commands) {
    // Only these three commands depend on the selected step; the others stay enabled.
    skip_->setEnabled(commands.Skip);
    evaluate_->setEnabled(commands.Evaluate);
    decision_->setEnabled(commands.Decision);
}

// The user selected another node: the stepper follows, then the bars and buttons.
void ProcedureDialog::followSelection() {
    if (showing_)
        return;
    const QTreeWidgetItem* item = treeCondition_->currentItem();
    // After clearSelection the current item can remain but be unselected; that case counts as no
    // node, -1.
    const int node = item && item->isSelected() ? item->data(0, NodeRole).toInt() : -1;
    // Nothing is sent when the stepper already has this node, for example after showSelection or
    // openPopup has just selected it.
    if (node == stepper_.Selected())
        return;
    stepper_.Select(node);
    statusPgmText_->setText(QString::fromStdString(stepper_.StepInfo()));
    enableCommands(stepper_.Commands());
}

// The right mouse button selects the node under it first; with no node there, Skip, Evaluate
// and Set Decision are offered disabled.
void ProcedureDialog::openPopup(const QPoint& position) {
    QTreeWidgetItem* item = treeCondition_->itemAt(position);
    if (item) {
        if (!item->isSelected())
            treeCondition_->setCurrentItem(item);
    } else {
        enableCommands({});
    }
    popup_->exec(treeCondition_->viewport()->mapToGlobal(position));
    // The buttons and menus share the popup's actions: they follow the selection again.
    if (isVisible())
        enableCommands(stepper_.Commands());
}

} // namespace vesk
