// The main window's tool bar and compass pad.
#include "mainwindow/MainWindow.h"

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

struct ToolButton {
    int Tag; // the verb the button runs
    const char* Caption;
};

// Look, Inventory and Wait run at once; the verb buttons choose the verb of the list clicks.
constexpr std::array<ToolButton, 3> commandButtons{{{8, "Look"}, {9, "Inventory"}, {42, "Wait"}}};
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

struct CompassPlace {
    const char* Arrow;
    int Row;
    int Column;
};

// Directions 1 to 10: north, north-east, east, south-east, south, south-west, west,
// north-west, up, down. Rows and columns of the pad, whose letters lie around it.
constexpr std::array<CompassPlace, 10> compassPlaces{{
    {"\u2191", 1, 2},
    {"\u2197", 1, 3},
    {"\u2192", 2, 3},
    {"\u2198", 3, 3},
    {"\u2193", 3, 2},
    {"\u2199", 3, 1},
    {"\u2190", 2, 1},
    {"\u2196", 1, 1},
    {"\u21e7", 1, 6},
    {"\u21e9", 3, 6},
}};

struct CompassLetter {
    const char* Letter;
    int Row;
    int Column;
};

constexpr std::array<CompassLetter, 6> compassLetters{
    {{"N", 0, 2}, {"E", 2, 4}, {"S", 4, 2}, {"W", 2, 0}, {"U", 0, 6}, {"D", 4, 6}}};

} // namespace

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
    grid->setSpacing(1);
    for (std::size_t i = 0; i < compassPlaces.size(); ++i) {
        const CompassPlace& place = compassPlaces[i];
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(place.Arrow));
        button->setFixedSize(26, 26);
        button->setProperty("tag", 20 + 2 * static_cast<int>(i));
        compassButtons_[i] = button;
        grid->addWidget(button, place.Row, place.Column, Qt::AlignCenter);
    }
    for (const CompassLetter& letter : compassLetters) {
        auto* label = new QLabel(letter.Letter);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, letter.Row, letter.Column, Qt::AlignCenter);
    }
    grid->setColumnMinimumWidth(5, 10);
    return pnlCompass_;
}

QToolButton* MainWindow::compassButton(int direction) const {
    if (direction < 1 || direction > 10)
        return nullptr;
    return compassButtons_[static_cast<std::size_t>(direction - 1)];
}

QAction* MainWindow::toolAction(int tag) const {
    auto found = toolActions_.find(tag);
    return found == toolActions_.end() ? nullptr : found->second;
}

} // namespace vesk
