// The main window's menus: File, the Main Game page's View, Tools and Help.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Themes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace vesk {

void MainWindow::buildMenus() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("menuFile");
    menuMainExit_ = fileMenu_->addAction("E&xit");
    menuMainExit_->setObjectName("menuMainExit");
    connect(menuMainExit_, &QAction::triggered, this, &QWidget::close);

    buildViewMenu();

    menuTools_ = menuBar()->addMenu("&Tools");
    menuTools_->setObjectName("menuTools");
    menuTools_->menuAction()->setVisible(false);
    menuTesting_ = menuTools_->addAction("&Item List...");
    menuTesting_->setObjectName("menuTesting");

    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->setObjectName("menuHelp");
    aboutVesk_ = helpMenu_->addAction("&About VESK...");
    aboutVesk_->setObjectName("AbouttheGame1");
    menuAbout_ = helpMenu_->addAction("A&bout the Game...");
    menuAbout_->setObjectName("menuAbout");
}

void MainWindow::buildViewMenu() {
    menuView2_ = menuBar()->addMenu("&View");
    menuView2_->setObjectName("menuView2");
    menuSwitch_ = menuView2_->addAction("&Switch Layout");
    connect(menuSwitch_, &QAction::triggered, this, &MainWindow::switchLayout);

    QMenu* themes = menuView2_->addMenu("&Change Theme");
    themes->setObjectName("menuChangeTheme");
    auto* skins = new QActionGroup(this);
    skins->setExclusive(true);
    for (int skin = 0; skin < SkinCount; ++skin) {
        QAction* item = themes->addAction(SkinCaptions[static_cast<std::size_t>(skin)]);
        item->setCheckable(true);
        item->setData(skin);
        skins->addAction(item);
        skinActions_[static_cast<std::size_t>(skin)] = item;
        connect(item, &QAction::triggered, this,
                [this, skin] { chooseSkin(static_cast<Skin>(skin)); });
    }
    skinAction(Skin::BlueIce)->setChecked(true);

    menuShowTranscript_ = menuView2_->addAction("Sh&ow Transcript");
    menuHardcore_ = menuView2_->addAction("&Hardcore");
    menuHardcore_->setCheckable(true);
    connect(menuHardcore_, &QAction::triggered, this, &MainWindow::applyHardcore);
    menuViewPrefs_ = menuView2_->addAction("&View Prefs");
    mmuAutoComplete_ = menuView2_->addAction("&Text Entry Completion");
    mmuAutoComplete_->setCheckable(true);
    mmuAutoComplete_->setChecked(true);
    connect(mmuAutoComplete_, &QAction::triggered, this, &MainWindow::setAutoComplete);
}

} // namespace vesk
