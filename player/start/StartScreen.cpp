/*
 * Builds the start window: an HTML pane above a fixed-height panel of five hand-placed buttons, a
 * Help popup menu and a status bar. Outside code supplies the shown, helpRequested and
 * closeRoutine callbacks and the help hints. showNoGame and layoutWelcomeButtons switch between
 * the four- and five-button rows. Each time the program shows the window, New and Continue are
 * re-enabled from what lies in the program's folder.
 */
#include "start/StartScreen.h"

#include "folder/DataFolder.h"
#include "help/HelpService.h"
#include "settings/InitialPosition.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <system_error>

namespace vesk {

namespace {

constexpr int buttonWidth = 75;
// Buttons are 75 wide and placed 80 apart, which leaves a 5-pixel gap.
constexpr int buttonStep = 80;
constexpr int buttonPanelHeight = 38;
// Where the Help popup opens, from the window's top left corner.
constexpr QPoint helpPopupOffset(360, 270);
constexpr const char* helpContextProperty = "helpContext";

} // namespace

QString FrontPage(const QString& pictureName) {
    return "<body><center><img src=\"" + pictureName.toHtmlEscaped() + "\" /></center></body>";
}

StartScreen::StartScreen(std::filesystem::path appDir) : appDir_(std::move(appDir)) {
    setObjectName("WelcomeForm");
    setWindowTitle(StartScreenCaption);
    resize(480, 350);

    auto* body = new QWidget;
    htmlNarrative_ = new HtmlPane;
    htmlNarrative_->setObjectName("htmlWelcome");
    // The night sky of the front picture around it.
    PaneLook frame;
    frame.Background = QColor(12, 24, 60);
    htmlNarrative_->setLook(frame);
    auto* sPanel1 = new QWidget;
    sPanel1->setObjectName("sPanel1");
    sPanel1->setFixedHeight(buttonPanelHeight);
    // Made points at the member that receives the new button, so one loop both creates all five
    // buttons and fills those fields.
    struct Button {
        QPushButton** Made;
        const char* Caption;
        HelpContext Context;
    };
    const std::array<Button, 5> buttons{{
        {&bitbtnWelcInstall_, "&Install", HelpContext::Install},
        {&btnWelcNew_, "&New", HelpContext::NewGame},
        {&btnWelcLoad_, "&Load", HelpContext::Load},
        {&btnWelcCont_, "&Continue", HelpContext::Continue},
        {&btnHelp_, "&Help", HelpContext::Index},
    }};
    for (const Button& button : buttons) {
        *button.Made = new QPushButton(button.Caption, sPanel1);
        (*button.Made)->setFixedWidth(buttonWidth);
        // The Help button gets no help context, so F1 on it falls through to the main window's
        // handling.
        if (button.Context != HelpContext::Index)
            (*button.Made)->setProperty(helpContextProperty, static_cast<int>(button.Context));
    }
    ppuHelp_ = new QMenu(this);
    ppuHelp_->setObjectName("ppuHelp");
    menuHelp_ = ppuHelp_->addAction("Game Help");
    menuWeb_ = ppuHelp_->addAction("Game Web Page");
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(htmlNarrative_, 1);
    column->addWidget(sPanel1);
    setCentralWidget(body);

    statusWelcome_ = new PanelStatusBar({200, 50}, this);
    statusWelcome_->setObjectName("statusWelcome");
    statusWelcome_->panel(1)->setDrawsProgress(true);
    setStatusBar(statusWelcome_);
}

void StartScreen::showNoGame() {
    btnWelcCont_->setEnabled(false);
    btnHelp_->hide();
    htmlNarrative_->loadPage(FrontPage("frontpage"));
    layoutWelcomeButtons(true);
}

void StartScreen::layoutWelcomeButtons(bool noHelp) {
    // Without Help, four buttons start at 80: x 80, 160, 240 and 320. With Help, five start at 36,
    // and the last sits at 356 and ends at 431 in the 480-wide window.
    int left = noHelp ? 80 : 36;
    for (QPushButton* button :
         {bitbtnWelcInstall_, btnWelcNew_, btnWelcLoad_, btnWelcCont_, btnHelp_}) {
        // Centred vertically by integer division: a button 23 high sits at (38 - 23) / 2 = 7.
        button->move(left, (buttonPanelHeight - button->sizeHint().height()) / 2);
        left += buttonStep;
    }
    // The Help button is moved even when hidden, to x 400 in the four-button row; only its
    // visibility changes here.
    btnHelp_->setVisible(!noHelp);
}

void StartScreen::enableNewButton() {
    btnWelcNew_->setEnabled(HasInitialPosition(appDir_));
}

void StartScreen::enableGameButtons() {
    enableNewButton();
    std::error_code error;
    // Continue is enabled only when the game database exists; a filesystem error counts as
    // missing.
    btnWelcCont_->setEnabled(std::filesystem::exists(GameDatabasePath(appDir_), error));
}

QString StartScreen::helpFileHint() const {
    return menuHelp_->data().toString();
}

QString StartScreen::webPageHint() const {
    return menuWeb_->data().toString();
}

void StartScreen::setHelpHints(const QString& helpFile, const QString& webPage) {
    // The hints live in the actions' data and show as tooltips; helpFileHint and webPageHint read
    // them back.
    menuHelp_->setData(helpFile);
    menuHelp_->setToolTip(helpFile);
    menuWeb_->setData(webPage);
    menuWeb_->setToolTip(webPage);
}

void StartScreen::popUpHelp() {
    // For a top-level window, geometry() is in screen coordinates, so the popup opens at a fixed
    // place relative to the window.
    ppuHelp_->popup(geometry().topLeft() + helpPopupOffset);
}

void StartScreen::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show the program asks for re-checks the buttons and runs shown.
    if (event->spontaneous())
        return;
    enableGameButtons();
    if (shown)
        shown();
}

void StartScreen::keyPressEvent(QKeyEvent* event) {
    // F1 on a button that a button did not take.
    if (event->key() == Qt::Key_F1) {
        const QWidget* focused = focusWidget();
        // Only buttons given a helpContext property answer F1 here. Any other focus, or a missing
        // helpRequested callback, passes the key on.
        const QVariant context = focused ? focused->property(helpContextProperty) : QVariant();
        if (context.isValid() && helpRequested) {
            helpRequested(context.toInt());
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void StartScreen::closeEvent(QCloseEvent* event) {
    // Without a closeRoutine the window always closes; with one, it closes only when the routine
    // returns true.
    if (closeRoutine && !closeRoutine())
        event->ignore();
    else
        event->accept();
}

} // namespace vesk
