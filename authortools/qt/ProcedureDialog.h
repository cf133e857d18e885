#pragma once

#include "debugger/ProcedureStepper.h"
#include "qt/StepTree.h"

#include <QDialog>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPoint;
class QTimer;
class QToolButton;
class QTreeWidgetItem;
class QWidget;

namespace vesk {

struct EngineContext;

// The procedure viewer and step debugger: the tree of the procedure shown, its title above
// and what the selected step refers to below (plain text), the command buttons, the Edit,
// View and Run menus and the tree's popup, one action per command shared by all three. It
// shows what its stepper holds and forwards every command to it; the tree is read-only. The
// player makes one at start and keeps it for the program's life. Each command is one window
// event: a database error (from reading the game or from a step executed) ends it with an error
// message, and the window stays as it was.
class ProcedureDialog : public QDialog {
    Q_OBJECT
public:
    // Steps the procedures of `ctx`, which must outlive this window.
    ProcedureDialog(EngineContext& ctx, QWidget* parent);

    // The runner's hand-over (BuildProcedureTree): Continuous Play stops and the tree of the
    // procedure handed over is shown.
    void handOver();
    // The modal run (RunStepDebugger): shown above the other windows until the procedure it
    // opened for ends (OK) or is aborted (cancel); returns the modal result.
    int runModal();

    // Continuous Play's pause between steps in milliseconds (1000; tests make it short).
    void setTickInterval(int milliseconds);

    ProcedureStepper& stepper() { return stepper_; }
    QTreeWidget* tree() const { return treeCondition_; }
    QLabel* titleBar() const { return statusPgmTitle_; }
    QLabel* stepBar() const { return statusPgmText_; }
    QWidget* toolPanel() const { return pnlToolbar_; }
    QMenu* editMenu() const { return menuEdit_; }
    QMenu* viewMenu() const { return menuView_; }
    QMenu* runMenu() const { return menuRun_; }
    QMenu* popup() const { return popup_; }
    QTimer* timer() const { return timerProg_; }
    QAction* stepAction() const { return step_; }
    QAction* walkAction() const { return walk_; }
    QAction* runAction() const { return run_; }
    QAction* abortAction() const { return abort_; }
    QAction* skipAction() const { return skip_; }
    QAction* evaluateAction() const { return evaluate_; }
    QAction* decisionAction() const { return decision_; }
    QAction* expandAllAction() const { return expandAll_; }
    QAction* collapseAllAction() const { return collapseAll_; }

    // Esc and the close button abort the procedure.
    void reject() override;
    // Every close stops Continuous Play.
    void done(int result) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolPanel();

    // The commands.
    void stepThrough();
    void continuousPlay();
    void tick();
    void fastForward();
    void abortProcedure();
    void skipStep();
    void evaluateCheck();
    void setDecision();
    void expandAll();
    void collapseAll();
    // Shows what a command came to, and closes the window on its end.
    void finish(StepperOutcome outcome);

    // Shows the stepper's state: a new tree when it built one, else the captions, the
    // selection, the bars and the commands.
    void showState();
    void showTree();
    void showSelection();
    void enableCommands(StepCommands commands);
    void followSelection();
    void openPopup(const QPoint& position);

    EngineContext& ctx_;
    ProcedureStepper stepper_;
    QLabel* statusPgmTitle_ = nullptr;
    QLabel* statusPgmText_ = nullptr;
    QWidget* pnlToolbar_ = nullptr;
    StepTree* treeCondition_ = nullptr;
    QMenu* menuEdit_ = nullptr;
    QMenu* menuView_ = nullptr;
    QMenu* menuRun_ = nullptr;
    QMenu* popup_ = nullptr;
    QTimer* timerProg_ = nullptr;
    QAction* step_ = nullptr;
    QAction* walk_ = nullptr;
    QAction* run_ = nullptr;
    QAction* abort_ = nullptr;
    QAction* skip_ = nullptr;
    QAction* evaluate_ = nullptr;
    QAction* decision_ = nullptr;
    QAction* expandAll_ = nullptr;
    QAction* collapseAll_ = nullptr;
    std::vector<QTreeWidgetItem*> items_; // by node
    int shownRevision_ = -1;
    bool showing_ = false; // the selection is being shown: no selection handling
};

} // namespace vesk
