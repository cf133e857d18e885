/*
 * Builds the tutorial offer: bold heading lines, a wrapped description, and a row with the check
 * box and two buttons that accept or reject. Every way of closing passes through done, which runs
 * the dontAskAgain callback when the box is ticked, before the dialog's result is delivered.
 */
#include "modals/TutorialOffer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

TutorialOffer::TutorialOffer(QWidget* parent) : QDialog(parent) {
    setObjectName("NewUserForm");
    setWindowTitle("Getting Started...");
    auto* recommended = new QLabel("First-time users are recommended");
    auto* topic = new QLabel("to read the Tutorial Help topic ");
    auto* contents = new QLabel("It shows how to move about, look at and use things with the verb "
                                "buttons and item lists, talk to the people you meet, and save "
                                "and load your game.");
    contents->setWordWrap(true);
    QFont bold = recommended->font();
    bold.setBold(true);
    recommended->setFont(bold);
    topic->setFont(bold);
    chboxAsk_ = new QCheckBox("Don't ask me again");
    auto* btnNow = new QPushButton("Show Me Now!");
    auto* btnLater = new QPushButton("Maybe Later...");
    // Enter presses Show Me Now!, so the default response opens the tutorial.
    btnNow->setDefault(true);
    connect(btnNow, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnLater, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chboxAsk_);
    buttons->addStretch();
    buttons->addWidget(btnNow);
    buttons->addWidget(btnLater);
    auto* column = new QVBoxLayout(this);
    column->addWidget(recommended);
    column->addWidget(topic);
    column->addSpacing(6);
    column->addWidget(contents);
    column->addSpacing(10);
    column->addLayout(buttons);
    setFixedWidth(420);
}

// QDialog routes accept, reject and closing the window through done, so this is the one place that
// sees every close. The callback is optional and is skipped when unset.
void TutorialOffer::done(int result) {
    if (chboxAsk_->isChecked() && dontAskAgain)
        dontAskAgain();
    QDialog::done(result);
}

} // namespace vesk
