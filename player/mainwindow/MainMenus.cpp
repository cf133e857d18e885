// The main window's menus: File, the Main Game page's View, Tools and Help, and the object
// popup.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Themes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace vesk {

namespace {

// Adds a captioned item to the menu and names it, returning the item so the builder can keep it in
// a member field.
QAction* addItem(QMenu* menu, const char* caption, const char* name) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

// buildFileMenu connects the tool bar's file actions, so buildToolBar must already have run; the
// constructor calls it first.
void MainWindow::buildMenus() {
    buildFileMenu();
    buildViewMenu();
    buildToolsAndHelpMenus();
}

void MainWindow::buildFileMenu() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("menuFile");
    menuNew_ = addItem(fileMenu_, "&New", "menuNew");
    menuOpen_ = addItem(fileMenu_, "&Open...", "menuOpen");
    menuSave_ = addItem(fileMenu_, "&Save", "menuSave");
    menuSaveAs_ = addItem(fileMenu_, "Save &As...", "menuSaveAs");
    fileMenu_->addSeparator();
    menuWelcome_ = addItem(fileMenu_, "&Welcome", "menuWelcome");
    quickInstall_ = addItem(fileMenu_, "&Quick Install", "QuickInstall1");
    fileMenu_->addSeparator();
    menuMainExit_ = addItem(fileMenu_, "E&xit", "menuMainExit");
    // Exit goes through QWidget::close, so closeEvent and its closeRoutine decide, as for the
    // close box, whether the window really closes.
    connect(menuMainExit_, &QAction::triggered, this, &QWidget::close);
    // The tool bar's file buttons do what the menu's items do.
    connect(spdNew_, &QAction::triggered, menuNew_, &QAction::trigger);
    connect(spdOpen_, &QAction::triggered, menuOpen_, &QAction::trigger);
    connect(spdSave_, &QAction::triggered, menuSave_, &QAction::trigger);
    connect(spdSaveAs_, &QAction::triggered, menuSaveAs_, &QAction::trigger);
}

void MainWindow::buildToolsAndHelpMenus() {
    menuTools_ = menuBar()->addMenu("&Tools");
    menuTools_->setObjectName("menuTools");
    // The Tools menu starts hidden on the menu bar, but its items are still built, so their
    // accessors never return null.
    menuTools_->menuAction()->setVisible(false);
    menuTesting_ = addItem(menuTools_, "&Item List...", "menuTesting");
    menuViewPgm_ = addItem(menuTools_, "&View Procedures", "menuViewPgm");
    menuViewPgm_->setCheckable(true);
    menuViewAutoProcs_ = addItem(menuTools_, "&Debug Auto Procs", "menuViewAutoProcs");
    menuViewAutoProcs_->setCheckable(true);
    // Starts disabled to match View Procedures starting unchecked; the toggled connection below
    // keeps the two in step after that.
    menuViewAutoProcs_->setEnabled(false);
    // Automatic procedures can be debugged only while procedures are viewed at all.
    connect(menuViewPgm_, &QAction::toggled, menuViewAutoProcs_, &QAction::setEnabled);

    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->setObjectName("menuHelp");
    playerHelp_ = addItem(helpMenu_, "Player &Help", "PlayerHelp");
    playerTutorial_ = addItem(helpMenu_, "Player &Tutorial", "PlayerTutorial");
    menuGameHelp_ = addItem(helpMenu_, "Game Help File", "menuGameHelp");
    // The game's help file and web site items start hidden.
    menuGameHelp_->setVisible(false);
    menuGameWebsite_ = addItem(helpMenu_, "Game Web Site", "menuGameWebsite");
    menuGameWebsite_->setVisible(false);
    helpMenu_->addSeparator();
    aboutVesk_ = addItem(helpMenu_, "&About VESK...", "AbouttheGame1");
    menuAbout_ = addItem(helpMenu_, "A&bout the Game...", "menuAbout");
}

// The six entries are fixed in count and order: MainInput::openVerbPopup rewrites each one's
// caption, data and visibility by index. The default and extra entries carry tag 0 and an empty
// caption until then. The menu is a child of the window, so Qt deletes it with the window.
void MainWindow::buildVerbPopup() {
    ppmVerbs_ = new QMenu(this);
    ppmVerbs_->setObjectName("ppmVerbs");
    struct Entry {
        const char* Name;
        const char* Caption; // empty: set when the popup opens
        int Tag;
    };
    constexpr std::array<Entry, 6> entries{{{"mmiDefaultVerb", "", 0},
                                            {"mmiExamine", "Examine", 1},
                                            {"mmiTake", "Take", 2},
                                            {"mmiDrop", "Drop", 3},
                                            {"mmiTalkTo", "Talk To", 4},
                                            {"mmuExtra", "", 0}}};
    for (const Entry& entry : entries) {
        QAction* item = addItem(ppmVerbs_, entry.Caption, entry.Name);
        item->setData(entry.Tag);
    }
}

void MainWindow::buildViewMenu() {
    menuView2_ = menuBar()->addMenu("&View");
    menuView2_->setObjectName("menuView2");
    menuSwitch_ = menuView2_->addAction("&Switch Layout");
    connect(menuSwitch_, &QAction::triggered, this, &MainWindow::switchLayout);

    QMenu* themes = menuView2_->addMenu("&Change Theme");
    themes->setObjectName("menuChangeTheme");
    // Exclusive, so checking one skin unchecks the one checked before.
    auto* skins = new QActionGroup(this);
    skins->setExclusive(true);
    for (int skin = 0; skin < SkinCount; ++skin) {
        QAction* item = themes->addAction(SkinCaptions[static_cast<std::size_t>(skin)]);
        item->setCheckable(true);
        item->setData(skin);
        skins->addAction(item);
        // Indexed by skin number; skinAction and checkedSkin read the item back by that index.
        skinActions_[static_cast<std::size_t>(skin)] = item;
        connect(item, &QAction::triggered, this,
                [this, skin] { chooseSkin(static_cast<Skin>(skin)); });
    }
    // setChecked does not emit triggered, so this only marks the menu; the skin itself is applied
    // only when chooseSkin runs.
    skinAction(Skin::BlueIce)->setChecked(true);

    menuShowTranscript_ = menuView2_->addAction("Sh&ow Transcript");
    menuHardcore_ = menuView2_->addAction("&Hardcore");
    menuHardcore_->setCheckable(true);
    // Connected to triggered rather than toggled, so setHardcore's own setChecked does not run
    // applyHardcore a second time; setHardcore calls it itself.
    connect(menuHardcore_, &QAction::triggered, this, &MainWindow::applyHardcore);
    menuViewPrefs_ = menuView2_->addAction("&View Prefs");
    mmuAutoComplete_ = menuView2_->addAction("&Text Entry Completion");
    mmuAutoComplete_->setCheckable(true);
    mmuAutoComplete_->setChecked(true);
    // triggered passes the new checked state to setAutoComplete, which adds or removes the
    // completer. Checked at start, to match the completer that buildNarrativePanel installs.
    connect(mmuAutoComplete_, &QAction::triggered, this, &MainWindow::setAutoComplete);
}

} // namespace vesk
