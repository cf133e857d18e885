/*
 * Shows a tree of item nodes in a top-level tool window, with four commands, each one QAction
 * shared by a tool button, a menu item and a popup entry. The constructor builds the tree widget
 * first, then the actions, then the menus and tool panel that use them, and connects selection
 * changes and right-clicks. Every tree item stores its node's group, number and kind under its own
 * user role, so nodeData can rebuild a TTreeData2 from any item. When the selection or the tree
 * changes, followSelection asks EnabledItemActions which of Move To, Take/Drop and View Details
 * apply; Report on GVs is never disabled here.
 */
#include "qt/ItemListWindow.h"

#include "qt/ItemIcons.h"

#include <QAction>
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace vesk {

namespace {

// Where a tree item keeps its node data.
constexpr int GroupRole = Qt::UserRole;
// Each value needs a role of its own, since a second value stored under the same role would
// replace the first.
constexpr int NumberRole = Qt::UserRole + 1;
constexpr int KindRole = Qt::UserRole + 2;

// Builds the node's whole subtree recursively and returns an item with no parent; it is owned by
// whichever tree or item it is added to.
QTreeWidgetItem* makeItem(const ItemTreeNode& node) {
    auto* item = new QTreeWidgetItem;
    // Game names are plain text: the tree shows them as written.
    item->setText(0, QString::fromStdString(node.Caption));
    item->setData(0, GroupRole, node.Data.Group);
    item->setData(0, NumberRole, node.Data.Number);
    item->setData(0, KindRole, node.Data.Kind);
    // Nodes marked NoTreeIcon get no icon at all, so no painting is done for them.
    if (node.Icon != NoTreeIcon)
        item->setIcon(0, ItemTreeIconImage(node.Icon));
    for (const ItemTreeNode& child : node.Children)
        item->addChild(makeItem(child));
    return item;
}

// The owner is the action's QObject parent and deletes it; the object name lets the action be
// looked up by name.
QAction* makeAction(QObject* owner, const char* text, const char* name) {
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    return action;
}

} // namespace

ItemListWindow::ItemListWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("TestingForm");
    setWindowTitle("Item List");
    resize(300, 460);

    treeMagic_ = new QTreeWidget(this);
    treeMagic_->setObjectName("treeMagic");
    treeMagic_->setHeaderHidden(true);
    treeMagic_->setColumnCount(1);
    treeMagic_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeMagic_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With a custom policy the tree emits customContextMenuRequested instead of showing a default
    // menu, and openPopup handles it.
    treeMagic_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(treeMagic_);

    // The actions must exist before buildMenus and buildToolPanel add them; in another order those
    // would add null pointers.
    buildActions();
    buildMenus();
    buildToolPanel();
    connect(treeMagic_, &QTreeWidget::itemSelectionChanged, this, &ItemListWindow::followSelection);
    connect(treeMagic_, &QWidget::customContextMenuRequested, this, &ItemListWindow::openPopup);
    // Nothing is selected yet, so this sets the item commands to what EnabledItemActions gives for
    // no node.
    followSelection();
}

void ItemListWindow::buildActions() {
    moveTo_ = makeAction(this, "&Move To", "spdMagicMove");
    takeDrop_ = makeAction(this, "&Take/Drop", "spdMagicTake");
    viewDetails_ = makeAction(this, "&View Details", "spdMagicView");
    reportGVs_ = makeAction(this, "&Report on GVs", "spdGVs");
    // The tooltip expands the short captions "Report on GVs" and "GV".
    reportGVs_->setToolTip("Report on Global Variables");
}

void ItemListWindow::buildMenus() {
    menuView_ = menuBar()->addMenu("&View");
    menuView_->setObjectName("menuView");
    menuView_->addAction(reportGVs_);
    menuView_->addAction(viewDetails_);
    menuAction_ = menuBar()->addMenu("&Action");
    menuAction_->setObjectName("menuAction");
    menuAction_->addAction(moveTo_);
    menuAction_->addAction(takeDrop_);

    // The popup stays hidden until openPopup runs it with exec.
    popup_ = new QMenu(this);
    popup_->setObjectName("popupMagic");
    popup_->addAction(reportGVs_);
    popup_->addAction(viewDetails_);
    popup_->addSeparator();
    popup_->addAction(moveTo_);
    popup_->addAction(takeDrop_);
}

// The tool panel's buttons carry shorter captions than the menu items of their actions.
void ItemListWindow::buildToolPanel() {
    tools_ = addToolBar("Tools");
    tools_->setObjectName("pnlTools");
    tools_->setMovable(false);
    // Text-only buttons show the action's icon text, which the loop below sets to the shorter
    // caption.
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each entry gives the button caption and whether it is bold; only the report button is bold,
    // with the shortest caption, "GV".
    const struct {
        QAction* action;
        const char* caption;
        bool bold;
    } buttons[] = {{moveTo_, "Move To", false},
                   {takeDrop_, "Take/Drop", false},
                   {viewDetails_, "View Details", false},
                   {reportGVs_, "GV", true}};
    for (const auto& entry : buttons) {
        auto* button = new QToolButton(tools_);
        // The button takes its caption from the action's icon text, also when it changes.
        entry.action->setIconText(entry.caption);
        button->setDefaultAction(entry.action);
        // For example "spdGVs" gives the button name "spdGVsButton".
        button->setObjectName(entry.action->objectName() + "Button");
        if (entry.bold) {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        }
        tools_->addWidget(button);
    }
}

void ItemListWindow::setTree(const std::vector<ItemTreeNode>& nodes) {
    // clear deletes every old item, so pointers to items of the previous tree must not be kept.
    treeMagic_->clear();
    for (const ItemTreeNode& node : nodes)
        treeMagic_->addTopLevelItem(makeItem(node));
    // Called explicitly so the commands are reset for the empty selection even if clearing emits
    // no selection signal.
    followSelection();
}

TTreeData2 ItemListWindow::nodeData(const QTreeWidgetItem* item) {
    // toInt gives 0 for a role that holds nothing, so an item not made by makeItem reads as all
    // zeros.
    return {item->data(0, GroupRole).toInt(), item->data(0, NumberRole).toInt(),
            item->data(0, KindRole).toInt()};
}

std::optional<TTreeData2> ItemListWindow::selectedNode() const {
    // The tree allows single selection only, so the front item is the whole selection.
    const QList<QTreeWidgetItem*> selected = treeMagic_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return nodeData(selected.front());
}

void ItemListWindow::showWindow() {
    if (!shownBefore_) {
        shownBefore_ = true;
        // Uses the parent's screen when there is a parent. For example, a 300 by 460 window on an
        // available area of 1920 by 1040 is placed 810 pixels from its left and 290 from its top.
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
    show();
    // raise brings an already visible window back above others; show alone does not.
    raise();
}

void ItemListWindow::enableItemActions(ItemActionsEnabled enabled) {
    moveTo_->setEnabled(enabled.MoveTo);
    takeDrop_->setEnabled(enabled.TakeDrop);
    viewDetails_->setEnabled(enabled.ViewDetails);
}

void ItemListWindow::followSelection() {
    const std::optional<TTreeData2> node = selectedNode();
    // The pointer refers into the local optional and is valid only during the call.
    enableItemActions(EnabledItemActions(node ? &*node : nullptr));
}

// The right mouse button selects the node under it first; with no node there the popup
// offers only the report on the global variables.
void ItemListWindow::openPopup(const QPoint& position) {
    QTreeWidgetItem* item = treeMagic_->itemAt(position);
    if (item) {
        // Under single selection this also selects the item, which emits itemSelectionChanged and
        // runs followSelection before the popup opens.
        if (!item->isSelected())
            treeMagic_->setCurrentItem(item);
    } else {
        enableItemActions({});
    }
    // exec blocks until the popup closes; a chosen action is triggered before it returns.
    popup_->exec(treeMagic_->viewport()->mapToGlobal(position));
    // The buttons and menus share the popup's actions: they follow the selection again.
    followSelection();
}

} // namespace vesk
