#include "start/StartScreen.h"

#include "folder/DataFolder.h"
#include "positions/PositionFiles.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <system_error>

namespace vesk {

namespace {

constexpr int buttonWidth = 75;
constexpr int buttonStep = 80;
constexpr int buttonPanelHeight = 38;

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
    const std::array<std::pair<QPushButton**, const char*>, 5> buttons{{
        {&bitbtnWelcInstall_, "&Install"},
        {&btnWelcNew_, "&New"},
        {&btnWelcLoad_, "&Load"},
        {&btnWelcCont_, "&Continue"},
        {&btnHelp_, "&Help"},
    }};
    for (const auto& [button, caption] : buttons) {
        *button = new QPushButton(caption, sPanel1);
        (*button)->setFixedWidth(buttonWidth);
    }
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
    int left = noHelp ? 80 : 36;
    for (QPushButton* button :
         {bitbtnWelcInstall_, btnWelcNew_, btnWelcLoad_, btnWelcCont_, btnHelp_}) {
        button->move(left, (buttonPanelHeight - button->sizeHint().height()) / 2);
        left += buttonStep;
    }
    btnHelp_->setVisible(!noHelp);
}

void StartScreen::enableGameButtons() {
    std::error_code error;
    btnWelcNew_->setEnabled(std::filesystem::exists(InitialPositionPath(appDir_), error));
    btnWelcCont_->setEnabled(std::filesystem::exists(GameDatabasePath(appDir_), error));
}

void StartScreen::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        enableGameButtons();
    QMainWindow::showEvent(event);
}

void StartScreen::closeEvent(QCloseEvent* event) {
    if (closeRoutine && !closeRoutine())
        event->ignore();
    else
        event->accept();
}

} // namespace vesk
