#pragma once

#include <QDialog>

class QPushButton;

namespace vesk {

// The end of a game: asks whether to restart or to leave it. Restart closes it with result 4,
// Exit with result 2; it has no buttons on its title bar.
class GameOverDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int RestartResult = 4;
    static constexpr int ExitResult = 2;

    explicit GameOverDialog(QWidget* parent = nullptr);

    // Shows the dialog modally; true exactly when Restart closed it (any other close is Exit).
    // Without `restartAvailable` Restart is greyed and Exit is the default button.
    bool askRestart(bool restartAvailable);

    QPushButton* restartButton() const { return btnRetry_; }
    QPushButton* exitButton() const { return btnExit_; }

private:
    QPushButton* btnRetry_ = nullptr;
    QPushButton* btnExit_ = nullptr;
};

} // namespace vesk
