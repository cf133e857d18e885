#pragma once

#include "itemlist/ItemActions.h"
#include "itemlist/ItemTree.h"

#include <QMainWindow>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace vesk {

// The item list: a tool window that stays on top, showing the item tree, with the commands
// Move To, Take/Drop, View Details and Report on GVs. Each command is one action, shared by its
// tool button, its menu item and its popup item; the window enables them by the selected node
// and leaves what they do to whoever connects to them.
class ItemListWindow : public QMainWindow {
    Q_OBJECT
public:
    // A top-level tool window that goes with `parent`.
    explicit ItemListWindow(QWidget* parent);

    // Shows the tree in place of the one shown; nothing is selected afterwards.
    void setTree(const std::vector<ItemTreeNode>& nodes);
    // What the selected node stands for; none when nothing is selected.
    std::optional<TTreeData2> selectedNode() const;
    // Shows the window, centred on the screen the first time.
    void showWindow();

    QTreeWidget* tree() const { return treeMagic_; }
    QToolBar* toolPanel() const { return tools_; }
    QMenu* viewMenu() const { return menuView_; }
    QMenu* actionMenu() const { return menuAction_; }
    QMenu* popup() const { return popup_; }
    QAction* moveToAction() const { return moveTo_; }
    QAction* takeDropAction() const { return takeDrop_; }
    QAction* viewDetailsAction() const { return viewDetails_; }
    QAction* reportGVsAction() const { return reportGVs_; }

    // The node data a tree item carries.
    static TTreeData2 nodeData(const QTreeWidgetItem* item);

private:
    void buildActions();
    void buildMenus();
    void buildToolPanel();
    void enableItemActions(ItemActionsEnabled enabled);
    void followSelection();
    void openPopup(const QPoint& position);

    QTreeWidget* treeMagic_ = nullptr;
    QToolBar* tools_ = nullptr;
    QMenu* menuView_ = nullptr;
    QMenu* menuAction_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* moveTo_ = nullptr;
    QAction* takeDrop_ = nullptr;
    QAction* viewDetails_ = nullptr;
    QAction* reportGVs_ = nullptr;
    bool shownBefore_ = false;
};

} // namespace vesk
