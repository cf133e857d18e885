#pragma once

#include "resources/Resources.h"
#include "settings/Preferences.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

class CommandEngine;
class HtmlPane;
class ListBoxOver;
class MainInput;
class MapActions;
class MapPage;
class PanelStatusBar;
struct SharedState;

// The window the game is played in. It lays out its components and keeps what the user
// toggles in it (layout, skin, Hardcore, completion); what it shows comes from the engine
// through the windows adapter, and what its commands do is connected by the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Connects the window's input to the engine: from now on the command box, the buttons,
    // the lists, the popup and the narrative's links run commands. The state and the engine
    // outlive the window.
    void attachEngine(SharedState& state, CommandEngine& engine, const PlayerCursors& cursors);
    // The input of the window; null before attachEngine.
    MainInput* input() const { return input_.get(); }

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
    // The Map page's View menu and tool buttons.
    MapActions* mapActions() const { return mapActions_; }
    QWidget* listPanel() const { return pnlInvEnvComp_; }
    ListBoxOver* environmentList() const { return lbEnv_; }
    ListBoxOver* inventoryList() const { return lbInv_; }
    QWidget* compassPanel() const { return pnlCompass_; }
    QSplitter* mainSplitter() const { return splitMain_; }
    QSplitter* listSplitter() const { return splitInvEnv_; }
    // The compass button of direction 1 (north) to 10 (down).
    QToolButton* compassButton(int direction) const;
    // The compass buttons of directions 1 to 10 (entries 0 to 9).
    const std::array<QToolButton*, 10>& compassButtons() const { return compassButtons_; }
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
    // The object popup: default verb, Examine, Take, Drop, Talk To and the extra verb, in
    // this order, each carrying its verb as its data.
    QMenu* verbPopup() const { return ppmVerbs_; }

    // ----- Menus -----

    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* mainViewMenu() const { return menuView2_; }
    QMenu* toolsMenu() const { return menuTools_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QAction* newMenuAction() const { return menuNew_; }
    QAction* openMenuAction() const { return menuOpen_; }
    QAction* saveMenuAction() const { return menuSave_; }
    QAction* saveAsMenuAction() const { return menuSaveAs_; }
    QAction* welcomeAction() const { return menuWelcome_; }
    QAction* quickInstallAction() const { return quickInstall_; }
    QAction* exitAction() const { return menuMainExit_; }
    QAction* switchLayoutAction() const { return menuSwitch_; }
    QAction* skinAction(Skin skin) const { return skinActions_[static_cast<std::size_t>(skin)]; }
    QAction* showTranscriptAction() const { return menuShowTranscript_; }
    QAction* hardcoreAction() const { return menuHardcore_; }
    QAction* viewPrefsAction() const { return menuViewPrefs_; }
    QAction* autoCompleteAction() const { return mmuAutoComplete_; }
    QAction* itemListAction() const { return menuTesting_; }
    QAction* viewProceduresAction() const { return menuViewPgm_; }
    QAction* debugAutoProcsAction() const { return menuViewAutoProcs_; }
    QAction* playerHelpAction() const { return playerHelp_; }
    QAction* playerTutorialAction() const { return playerTutorial_; }
    QAction* gameHelpAction() const { return menuGameHelp_; }
    QAction* gameWebsiteAction() const { return menuGameWebsite_; }
    QAction* aboutVeskAction() const { return aboutVesk_; }
    QAction* aboutGameAction() const { return menuAbout_; }

    // ----- State the user toggles -----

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
    // Shows the narrative's HTML lines in the narrative pane, at its end; `linesAdded` counts
    // the lines ever added to it (see HtmlPane::showLines).
    void showNarrative(const std::deque<std::string>& lines, std::uint64_t linesAdded);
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
    void buildFileMenu();
    void buildViewMenu();
    void buildToolsAndHelpMenus();
    void buildVerbPopup();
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
    MapActions* mapActions_ = nullptr;
    QSplitter* splitMain_ = nullptr;
    QSplitter* splitInvEnv_ = nullptr;
    QWidget* pnlInvEnvComp_ = nullptr;
    ListBoxOver* lbEnv_ = nullptr;
    ListBoxOver* lbInv_ = nullptr;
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
    QMenu* ppmVerbs_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QAction* menuNew_ = nullptr;
    QAction* menuOpen_ = nullptr;
    QAction* menuSave_ = nullptr;
    QAction* menuSaveAs_ = nullptr;
    QAction* menuWelcome_ = nullptr;
    QAction* quickInstall_ = nullptr;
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
    QAction* menuViewPgm_ = nullptr;
    QAction* menuViewAutoProcs_ = nullptr;
    QAction* playerHelp_ = nullptr;
    QAction* playerTutorial_ = nullptr;
    QAction* menuGameHelp_ = nullptr;
    QAction* menuGameWebsite_ = nullptr;
    QAction* aboutVesk_ = nullptr;
    QAction* menuAbout_ = nullptr;

    std::unique_ptr<MainInput> input_;

    bool hardcore_ = false;
};

} // namespace vesk
