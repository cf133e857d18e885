/*
 * A fixed-size modal dialog that asks whether to restart or leave after a game ends; each button
 * closes it with its own result code, and askRestart turns that code into a yes or no.
 */
#include "modals/GameOverDialog.h"

#include "modals/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

GameOverDialog::GameOverDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("GameOverForm");
    setWindowTitle("Game Over");
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(GameOverPicture()));
    picture->setFixedSize(60, 60);
    auto* question = new QLabel("Would you like to re-start or exit the game?");
    btnRetry_ = new QPushButton("Restart");
    btnExit_ = new QPushButton("Exit");
    btnRetry_->setDefault(true);
    // done() with a custom code rather than accept(), so exec()'s return value tells the two
    // buttons apart.
    connect(btnRetry_, &QPushButton::clicked, this, [this] { done(RestartResult); });
    connect(btnExit_, &QPushButton::clicked, this, [this] { done(ExitResult); });
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addWidget(question, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRetry_);
    buttons->addWidget(btnExit_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

bool GameOverDialog::askRestart(bool restartAvailable) {
    btnRetry_->setEnabled(restartAvailable);
    btnRetry_->setDefault(restartAvailable);
    btnExit_->setDefault(!restartAvailable);
    (restartAvailable ? btnRetry_ : btnExit_)->setFocus();
    // Both tests are needed: Esc or any other reject returns 0, not 4, and with restart
    // unavailable the answer is false whatever exec() returned.
    return exec() == RestartResult && restartAvailable;
}

} // namespace vesk
