#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace vesk {

class HtmlPane;
class PanelStatusBar;

// The start screen: the first window the user sees and the one a finished game returns to.
// It shows the installed game's front picture and offers Install, New, Load, Continue and
// Help; what the buttons do is connected by the program.
class StartScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit StartScreen(std::filesystem::path appDir);

    // The routine that runs when the window is closed; false keeps it open.
    std::function<bool()> closeRoutine;
    // Runs each time the window is shown, after the buttons are enabled.
    std::function<void()> shown;
    // Runs for F1 on a button that has a help context (Install 12, New 13, Load 14,
    // Continue 15).
    std::function<void(int context)> helpRequested;

    HtmlPane* pane() const { return htmlNarrative_; }
    PanelStatusBar* status() const { return statusWelcome_; }
    QPushButton* installButton() const { return bitbtnWelcInstall_; }
    QPushButton* newButton() const { return btnWelcNew_; }
    QPushButton* loadButton() const { return btnWelcLoad_; }
    QPushButton* continueButton() const { return btnWelcCont_; }
    QPushButton* helpButton() const { return btnHelp_; }
    // The Help button's popup: "Game Help" and "Game Web Page", whose data hold the game's
    // help-file name and web page.
    QMenu* helpMenu() const { return ppuHelp_; }
    QAction* gameHelpItem() const { return menuHelp_; }
    QAction* gameWebItem() const { return menuWeb_; }
    // The game's help-file name and web page, as the popup's items hold them.
    QString helpFileHint() const;
    QString webPageHint() const;
    void setHelpHints(const QString& helpFile, const QString& webPage);
    // Opens the Help popup at the window's left + 360, top + 270.
    void popUpHelp();

    // The look without an installed game: Continue disabled, Help hidden, the built-in front
    // picture.
    void showNoGame();
    // Places the buttons: Install at 80 without help (else 36), each following one 80 pixels
    // to the right; Help is shown exactly when there is help.
    void layoutWelcomeButtons(bool noHelp);
    // New is enabled exactly when the installed game's first position exists, Continue exactly
    // when a game database is installed.
    void enableGameButtons();
    // New is enabled exactly when the installed game's first position exists.
    void enableNewButton();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::filesystem::path appDir_;
    HtmlPane* htmlNarrative_ = nullptr;
    PanelStatusBar* statusWelcome_ = nullptr;
    QPushButton* bitbtnWelcInstall_ = nullptr;
    QPushButton* btnWelcNew_ = nullptr;
    QPushButton* btnWelcLoad_ = nullptr;
    QPushButton* btnWelcCont_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
    QMenu* ppuHelp_ = nullptr;
    QAction* menuHelp_ = nullptr;
    QAction* menuWeb_ = nullptr;
};

// The caption the start screen has before a game's title is read.
inline constexpr const char* StartScreenCaption = "Welcome to VESK. Theres no game installed.";

// The page of the start screen's pane: one centred picture of this name.
QString FrontPage(const QString& pictureName);

} // namespace vesk
