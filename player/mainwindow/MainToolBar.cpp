// The main window's tool bar and compass pad.
#include "mainwindow/MainWindow.h"
#include "widgets/CompassPad.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace vesk {

namespace {

// The verb chosen when the program starts.
constexpr int examineVerb = 1;

// Tag is also the key of the button in toolActions_, and MainInput looks buttons up by the same
// numbers.
struct ToolButton {
    int Tag; // the verb the button runs
    const char* Caption;
};

// Look, Inventory and Wait run at once; the verb buttons choose the verb of the list clicks.
constexpr std::array<ToolButton, 3> commandButtons{{{8, "Look"}, {9, "Inventory"}, {42, "Wait"}}};
// The tool bar shows these from left to right in this order. A tag that appeared in both arrays
// would overwrite its first action in toolActions_.
constexpr std::array<ToolButton, 13> verbButtons{{
    {1, "Examine"},
    {2, "Take/Drop"},
    {4, "Talk"},
    {50, "Throw"},
    {58, "Hit"},
    {54, "Push"},
    {68, "Place"},
    {56, "Turn"},
    {51, "Give"},
    {63, "Open"},
    {64, "Close"},
    {67, "Drink"},
    {66, "Eat"},
}};

} // namespace

// Runs first in the constructor, because it creates the spd file actions that buildFileMenu
// connects to its menu items.
void MainWindow::buildToolBar() {
    tbrTop_ = addToolBar("Tools");
    tbrTop_->setObjectName("tbrTop");
    tbrTop_->setMovable(false);
    tbrTop_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QStyle* look = style();
    spdNew_ = tbrTop_->addAction(look->standardIcon(QStyle::SP_FileIcon), "New");
    spdOpen_ = tbrTop_->addAction(look->standardIcon(QStyle::SP_DialogOpenButton), "Open");
    spdSave_ = tbrTop_->addAction(look->standardIcon(QStyle::SP_DialogSaveButton), "Save");
    spdSaveAs_ = tbrTop_->addAction(look->standardIcon(QStyle::SP_DriveFDIcon), "Save As");
    for (QAction* file : {spdNew_, spdOpen_, spdSave_, spdSaveAs_}) {
        file->setToolTip(file->text());
        // The bar shows text only, but the file buttons show only their icon; widgetForAction
        // yields the button Qt made for each action.
        if (auto* button = qobject_cast<QToolButton*>(tbrTop_->widgetForAction(file)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    sepFiles_ = tbrTop_->addSeparator();
    for (const ToolButton& command : commandButtons) {
        QAction* action = tbrTop_->addAction(command.Caption);
        action->setData(command.Tag);
        action->setToolTip(command.Caption);
        toolActions_[command.Tag] = action;
    }
    sepObjects_ = tbrTop_->addSeparator();
    verbGroup_ = new QActionGroup(this);
    verbGroup_->setExclusive(true);
    for (const ToolButton& verb : verbButtons) {
        QAction* action = tbrTop_->addAction(verb.Caption);
        action->setData(verb.Tag);
        action->setToolTip(verb.Caption);
        action->setCheckable(true);
        // Only Examine (tag 1) starts checked; the exclusive group unchecks it when another verb
        // is chosen.
        action->setChecked(verb.Tag == examineVerb);
        verbGroup_->addAction(action);
        toolActions_[verb.Tag] = action;
    }
}

QWidget* MainWindow::buildCompass() {
    pnlCompass_ = new QWidget;
    pnlCompass_->setObjectName("pnlCompass");
    auto* grid = new QGridLayout(pnlCompass_);
    grid->setContentsMargins(4, 4, 4, 4);
    compassButtons_ = BuildCompassPad(*grid);
    return pnlCompass_;
}

// Direction 1 gives entry 0 and 10 gives entry 9; 0 or 11 gives null.
QToolButton* MainWindow::compassButton(int direction) const {
    if (direction < 1 || direction > 10)
        return nullptr;
    return compassButtons_[static_cast<std::size_t>(direction - 1)];
}

// Null for a tag with no button, for example 3 (Drop), which is only in the object popup.
QAction* MainWindow::toolAction(int tag) const {
    auto found = toolActions_.find(tag);
    return found == toolActions_.end() ? nullptr : found->second;
}

} // namespace vesk
