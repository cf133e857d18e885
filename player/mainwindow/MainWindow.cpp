/*
 * Builds the window the game is played in and keeps the settings the user toggles in it: the tool
 * bar, the Main Game and Map pages, the list panel with its compass, the narrative with the
 * command box, the status bar, the menus and the object popup. The constructor's order matters:
 * the tool bar comes before the menus, because the File menu wires the tool bar's file actions,
 * and the page controls are shown only once the map actions exist. A clicked narrative link whose
 * address is three numbers is re-emitted as itemLinkClicked, and MainInput, made by attachEngine,
 * listens to it. Hardcore, Switch Layout and completion change only which widgets show, where they
 * sit and whether the command box has a completer.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainInput.h"
#include "mainwindow/Themes.h"
#include "map/MapActions.h"
#include "map/MapPage.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace vesk {

namespace {

// Starting width of the list column; the narrative gets the rest, so 185 and 855 at the window's
// first width of 1040.
constexpr int listPanelWidth = 185;

ListBoxOver* itemList(const char* name, const char* hint) {
    auto* list = new ListBoxOver;
    list->setObjectName(name);
    list->setToolTip(hint);
    return list;
}

// An item link's address: three whole numbers joined by colons.
bool parseItemLink(const QString& address, std::array<int, 3>& numbers) {
    // "2:1:17" gives 2, 1 and 17; "2:1", "2:1:17:5" or "a:1:17" give false, and so does a link
    // with an empty part such as "2::17".
    const QStringList parts = address.split(':');
    if (parts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[static_cast<std::size_t>(i)] = parts[i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

MainWindow::MainWindow() {
    setObjectName("MainForm");
    setWindowTitle("VESK");
    resize(1040, 680);
    buildToolBar();
    buildMainGamePage();
    // The first two widths are recomputed by sizeStatusPanels below to share what the score and
    // turn panels leave.
    statusMain_ = new PanelStatusBar({300, 300, 150, 150}, this);
    statusMain_->setObjectName("statusMain");
    setStatusBar(statusMain_);
    buildMenus();
    buildVerbPopup();
    mapActions_ = new MapActions(this);
    // Takes the View menu, so it must come after buildMenus.
    mapActions_->placeIn(menuBar(), menuView2_, tbrTop_);
    // Reads mapActions_ and toolActions_, so it comes last; it shows the Main Game page's controls
    // and hides the Map's.
    showPageControls(true);
    sizeStatusPanels();
    // Laid out at once, so that the map levels are sized for their real scroll areas even
    // when a game is set up before the window was ever shown.
    LayOutUnshown(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::attachEngine(SharedState& state, CommandEngine& engine,
                              const PlayerCursors& cursors) {
    // A second call replaces the input: the old MainInput is destroyed, and Qt breaks its
    // connections and event filters with it.
    input_ = std::make_unique<MainInput>(*this, state, engine, cursors);
}

void MainWindow::buildMainGamePage() {
    pgctrlMain_ = new QTabWidget;
    pgctrlMain_->setObjectName("pgctrlMain");
    tbsMain_ = new QWidget;
    tbsMain_->setObjectName("tbsMain");
    tbsMap_ = new QWidget;
    tbsMap_->setObjectName("tbsMap");
    pgctrlMain_->addTab(tbsMain_, "Main Game");
    pgctrlMain_->addTab(tbsMap_, "Map");
    setCentralWidget(pgctrlMain_);
    mapLevels_ = new MapPage;
    auto* mapColumn = new QVBoxLayout(tbsMap_);
    mapColumn->setContentsMargins(2, 2, 2, 2);
    mapColumn->addWidget(mapLevels_);

    splitMain_ = new QSplitter(Qt::Horizontal);
    splitMain_->setObjectName("splitMain");
    splitMain_->addWidget(buildListPanel());
    splitMain_->addWidget(buildNarrativePanel());
    splitMain_->setStretchFactor(0, 0);
    splitMain_->setStretchFactor(1, 1);
    splitMain_->setSizes({listPanelWidth, width() - listPanelWidth});
    auto* page = new QVBoxLayout(tbsMain_);
    page->setContentsMargins(2, 2, 2, 2);
    page->addWidget(splitMain_);

    // The floating hint beside the mouse over the lists: it lies over the whole page, outside
    // the layout, so that a long hint is not cut off at the list panel's edge, and it never
    // takes the mouse from the lists.
    lblStaticText_ = new QLabel(tbsMain_);
    lblStaticText_->setObjectName("lblStaticText");
    lblStaticText_->setAutoFillBackground(true);
    lblStaticText_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblStaticText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until MainInput decides that the mouse is over a list and there is a hint to show.
    lblStaticText_->hide();
}

QWidget* MainWindow::buildListPanel() {
    pnlInvEnvComp_ = new QWidget;
    pnlInvEnvComp_->setObjectName("pnlInvEnvComp");
    pnlInvEnvComp_->setMinimumWidth(120);
    lbEnv_ = itemList("lbEnv", "Environment");
    lbInv_ = itemList("lbInv", "Inventory");
    splitInvEnv_ = new QSplitter(Qt::Vertical);
    splitInvEnv_->setObjectName("splitInvEnv");
    splitInvEnv_->addWidget(lbEnv_);
    splitInvEnv_->addWidget(lbInv_);
    auto* column = new QVBoxLayout(pnlInvEnvComp_);
    column->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the lists all the spare height; the compass keeps its natural size,
    // centered.
    column->addWidget(splitInvEnv_, 1);
    column->addWidget(buildCompass(), 0, Qt::AlignHCenter);
    return pnlInvEnvComp_;
}

QWidget* MainWindow::buildNarrativePanel() {
    pnlNarrative_ = new QWidget;
    pnlNarrative_->setObjectName("pnlNarrative");
    htmlNarrative_ = new HtmlPane;
    htmlNarrative_->setObjectName("htmlNarrative");
    connect(htmlNarrative_, &HtmlPane::linkClicked, this, [this](const QString& address) {
        // Only links that parse as three numbers are re-emitted; any other link does nothing.
        std::array<int, 3> link{};
        if (parseItemLink(address, link))
            emit itemLinkClicked(link[0], link[1], link[2]);
    });
    pnlBottom_ = new QWidget;
    pnlBottom_->setObjectName("pnlBottom");
    lblWhatNext_ = new QLabel;
    lblWhatNext_->setObjectName("lblWhatNext");
    cmbTextEntry_ = new QComboBox;
    cmbTextEntry_->setObjectName("cmbTextEntry");
    cmbTextEntry_->setEditable(true);
    // With NoInsert, Enter adds nothing to the box's list; its entries come only from what is put
    // into its model.
    cmbTextEntry_->setInsertPolicy(QComboBox::NoInsert);
    cmbTextEntry_->setMaxVisibleItems(12);
    // The history is offered in a drop-down under the box; what the player types stays as
    // typed unless an offered command is taken (clicked, or reached with the arrow keys).
    completer_ = new QCompleter(cmbTextEntry_->model(), this);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    cmbTextEntry_->setCompleter(completer_);
    // The command box spans the bottom panel less two pixels each side.
    auto* bottom = new QVBoxLayout(pnlBottom_);
    bottom->setContentsMargins(2, 2, 2, 2);
    bottom->setSpacing(2);
    bottom->addWidget(lblWhatNext_);
    bottom->addWidget(cmbTextEntry_);
    auto* column = new QVBoxLayout(pnlNarrative_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(htmlNarrative_, 1);
    column->addWidget(pnlBottom_);
    return pnlNarrative_;
}

bool MainWindow::autoComplete() const {
    return mmuAutoComplete_->isChecked();
}

Skin MainWindow::checkedSkin() const {
    for (int skin = 0; skin < SkinCount; ++skin)
        if (skinActions_[static_cast<std::size_t>(skin)]->isChecked())
            return static_cast<Skin>(skin);
    // Returned if no skin item is checked.
    return Skin::BlueIce;
}

void MainWindow::chooseSkin(Skin skin) {
    // setChecked does not emit triggered, so this does not run chooseSkin again through the menu's
    // connection.
    skinAction(skin)->setChecked(true);
    ApplySkin(skin);
}

void MainWindow::setHardcore(bool on) {
    menuHardcore_->setChecked(on);
    applyHardcore();
}

void MainWindow::applyHardcore() {
    hardcore_ = menuHardcore_->isChecked();
    // hardcore_ is set first because showPageControls reads it to decide whether the tool buttons
    // show.
    showPageControls(true);
    pgctrlMain_->tabBar()->setVisible(!hardcore_);
    pnlInvEnvComp_->setVisible(!hardcore_);
    tbrTop_->setVisible(!hardcore_);
    // The page tabs may now be hidden, so the Main Game page is made current.
    pgctrlMain_->setCurrentWidget(tbsMain_);
}

void MainWindow::showPageControls(bool mainPageShown) {
    menuView2_->menuAction()->setVisible(mainPageShown);
    const bool gameTools = mainPageShown && !hardcore_;
    sepFiles_->setVisible(gameTools);
    sepObjects_->setVisible(gameTools);
    // Only the 16 Look, Inventory, Wait and verb buttons; the file buttons stay shown on both
    // pages.
    for (const auto& [tag, action] : toolActions_)
        action->setVisible(gameTools);
    mapActions_->setShown(!mainPageShown);
}

void MainWindow::showNarrative(const std::deque<std::string>& lines, std::uint64_t linesAdded) {
    htmlNarrative_->showLines(lines, linesAdded);
}

// Swaps the two sizes so each panel keeps its width: with the list on the left at {185, 855}, the
// list moves to index 1 and the sizes become {855, 185}. Stretch factors belong to indexes, so
// they are set again for the new positions.
void MainWindow::switchLayout() {
    const int listSide = splitMain_->indexOf(pnlInvEnvComp_);
    const QList<int> sizes = splitMain_->sizes();
    splitMain_->insertWidget(listSide == 0 ? 1 : 0, pnlInvEnvComp_);
    splitMain_->setStretchFactor(splitMain_->indexOf(pnlInvEnvComp_), 0);
    splitMain_->setStretchFactor(splitMain_->indexOf(pnlNarrative_), 1);
    splitMain_->setSizes({sizes.value(1), sizes.value(0)});
}

void MainWindow::setAutoComplete(bool on) {
    mmuAutoComplete_->setChecked(on);
    cmbTextEntry_->setCompleter(on ? completer_ : nullptr);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With no closeRoutine set, the close is always accepted.
    if (closeRoutine && !closeRoutine())
        event->ignore();
    else
        event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; the panels are then sized for the new width.
    QMainWindow::resizeEvent(event);
    sizeStatusPanels();
}

void MainWindow::sizeStatusPanels() {
    // Messages and the unused panel share what the score and the turn leave.
    const int shared = static_cast<int>(std::lround((width() - 300) / 2.0));
    statusMain_->setPanelWidth(0, std::max(shared, 0));
    statusMain_->setPanelWidth(1, std::max(shared, 0));
    statusMain_->setPanelWidth(2, 150);
    statusMain_->setPanelWidth(3, 150);
}

} // namespace vesk
