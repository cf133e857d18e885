#pragma once

#include "app/Preferences.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QComboBox;
class QCompleter;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace vesk {

class HtmlPane;
class MapPage;
class PanelStatusBar;

// The window the game is played in. It lays out its components and keeps what the user
// toggles in it (layout, skin, Hardcore, completion); what it shows comes from the engine
// through the windows adapter, and what its commands do is connected by the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // The routine that runs when the window is closed (close box or File > Exit); false keeps
    // the window open.
    std::function<bool()> closeRoutine;

    // ----- Components -----

    QToolBar* toolBar() const { return tbrTop_; }
    QTabWidget* pages() const { return pgctrlMain_; }
    QWidget* mainGamePage() const { return tbsMain_; }
    QWidget* mapPage() const { return tbsMap_; }
    // The Map page's level tabs.
    MapPage* mapLevels() const { return mapLevels_; }
    QWidget* listPanel() const { return pnlInvEnvComp_; }
    QListWidget* environmentList() const { return lbEnv_; }
    QListWidget* inventoryList() const { return lbInv_; }
    QWidget* compassPanel() const { return pnlCompass_; }
    // The compass button of direction 1 (north) to 10 (down).
    QToolButton* compassButton(int direction) const;
    QLabel* hintLabel() const { return lblStaticText_; }
    HtmlPane* narrative() const { return htmlNarrative_; }
    QLabel* prompt() const { return lblWhatNext_; }
    QComboBox* commandBox() const { return cmbTextEntry_; }
    QWidget* bottomPanel() const { return pnlBottom_; }
    PanelStatusBar* status() const { return statusMain_; }
    // The tool bar's buttons by their Tag: Look 8, Inventory 9, Wait 42 and the 13 verbs.
    QAction* toolAction(int tag) const;
    // The tool bar's New, Open, Save and Save As.
    QAction* newAction() const { return spdNew_; }
    QAction* openAction() const { return spdOpen_; }
    QAction* saveAction() const { return spdSave_; }
    QAction* saveAsAction() const { return spdSaveAs_; }

    // ----- Menus -----

    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* mainViewMenu() const { return menuView2_; }
    QMenu* toolsMenu() const { return menuTools_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QAction* exitAction() const { return menuMainExit_; }
    QAction* switchLayoutAction() const { return menuSwitch_; }
    QAction* skinAction(Skin skin) const { return skinActions_[static_cast<std::size_t>(skin)]; }
    QAction* showTranscriptAction() const { return menuShowTranscript_; }
    QAction* hardcoreAction() const { return menuHardcore_; }
    QAction* viewPrefsAction() const { return menuViewPrefs_; }
    QAction* autoCompleteAction() const { return mmuAutoComplete_; }
    QAction* itemListAction() const { return menuTesting_; }
    QAction* aboutVeskAction() const { return aboutVesk_; }
    QAction* aboutGameAction() const { return menuAbout_; }

    // ----- State the user toggles -----

    // The current verb of the list clicks (Examine, 1, at start).
    int currentVerb = 1;
    bool hardcore() const { return hardcore_; }
    bool autoComplete() const;
    // The skin whose menu item is checked.
    Skin checkedSkin() const;

    // ----- Routines -----

    // Checks a skin's menu item and dresses the windows in it.
    void chooseSkin(Skin skin);
    // Checks or clears Hardcore and lays the window out for it.
    void setHardcore(bool on);
    // The text-only layout follows the Hardcore check: no tool bar, page tabs or list panel;
    // the Main Game page becomes the active page.
    void applyHardcore();
    // Shows the menus and tool buttons of the page shown: the Main Game page's, or the Map's.
    void showPageControls(bool mainPageShown);
    // Moves the list panel to the other side of the narrative.
    void switchLayout();
    // Checks or clears Text Entry Completion and the command box's completion with it.
    void setAutoComplete(bool on);

signals:
    // A link of the narrative naming an item was clicked: where, kind and number, as the
    // link's address gives them ("where:kind:number"). Other links do nothing.
    void itemLinkClicked(int where, int kind, int number);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    void buildMainGamePage();
    QWidget* buildListPanel();
    QWidget* buildCompass();
    QWidget* buildNarrativePanel();
    void buildMenus();
    void buildViewMenu();
    void sizeStatusPanels();

    QToolBar* tbrTop_ = nullptr;
    QAction* spdNew_ = nullptr;
    QAction* spdOpen_ = nullptr;
    QAction* spdSave_ = nullptr;
    QAction* spdSaveAs_ = nullptr;
    QAction* sepFiles_ = nullptr;
    QAction* sepObjects_ = nullptr;
    std::map<int, QAction*> toolActions_; // by Tag
    QActionGroup* verbGroup_ = nullptr;
    QTabWidget* pgctrlMain_ = nullptr;
    QWidget* tbsMain_ = nullptr;
    QWidget* tbsMap_ = nullptr;
    MapPage* mapLevels_ = nullptr;
    QSplitter* splitMain_ = nullptr;
    QWidget* pnlInvEnvComp_ = nullptr;
    QListWidget* lbEnv_ = nullptr;
    QListWidget* lbInv_ = nullptr;
    QWidget* pnlCompass_ = nullptr;
    std::array<QToolButton*, 10> compassButtons_{};
    QLabel* lblStaticText_ = nullptr;
    QWidget* pnlNarrative_ = nullptr;
    HtmlPane* htmlNarrative_ = nullptr;
    QWidget* pnlBottom_ = nullptr;
    QLabel* lblWhatNext_ = nullptr;
    QComboBox* cmbTextEntry_ = nullptr;
    QCompleter* completer_ = nullptr;
    PanelStatusBar* statusMain_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QMenu* menuView2_ = nullptr;
    QMenu* menuTools_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* menuMainExit_ = nullptr;
    QAction* menuSwitch_ = nullptr;
    std::array<QAction*, SkinCount> skinActions_{};
    QAction* menuShowTranscript_ = nullptr;
    QAction* menuHardcore_ = nullptr;
    QAction* menuViewPrefs_ = nullptr;
    QAction* mmuAutoComplete_ = nullptr;
    QAction* menuTesting_ = nullptr;
    QAction* aboutVesk_ = nullptr;
    QAction* menuAbout_ = nullptr;

    bool hardcore_ = false;
};

} // namespace vesk
