/*
 * Builds the two About dialogs in code. Local helpers make a sunken horizontal rule, a centred
 * picture label and an OK box wired to accept. AboutGameDialog shows a large bold name over a
 * read-only memo, and its setters and getters read and write those two widgets directly.
 * AboutVeskDialog shows fixed pictures and text.
 */
#include "dialogs/AboutBoxes.h"

#include "resources/Resources.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vesk {

namespace {

QFrame* bevel() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* picture(const QImage& image) {
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QDialogButtonBox* okButton(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK closes the dialog through accept, so exec returns Accepted.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

} // namespace

AboutGameDialog::AboutGameDialog() {
    setObjectName("AboutForm");
    setWindowTitle("About the game...");
    resize(380, 260);
    // The widgets are made without a parent; adding them to the dialog's layout reparents them to
    // the dialog.
    lblGameName_ = new QLabel;
    lblGameName_->setObjectName("lblGameName");
    lblGameName_->setAlignment(Qt::AlignCenter);
    QFont big = lblGameName_->font();
    // The name shows four points larger than the label's default font, in bold.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblGameName_->setFont(big);
    memoAbout_ = new QPlainTextEdit;
    memoAbout_->setObjectName("memoAbout");
    memoAbout_->setReadOnly(true);
    // The memo is for reading: it never takes the focus.
    memoAbout_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblGameName_);
    // Stretch factor 1 gives the memo all spare height.
    layout->addWidget(memoAbout_, 1);
    layout->addWidget(okButton(this));
}

void AboutGameDialog::setGameName(const QString& name) {
    lblGameName_->setText(name);
}

QString AboutGameDialog::gameName() const {
    return lblGameName_->text();
}

void AboutGameDialog::setAboutText(const QString& text) {
    memoAbout_->setPlainText(text);
}

QString AboutGameDialog::aboutText() const {
    return memoAbout_->toPlainText();
}

AboutVeskDialog::AboutVeskDialog() {
    setObjectName("AboutVESKForm");
    setWindowTitle("About VESK...");
    auto* version = new QLabel("Player Version 3");
    version->setObjectName("Version");
    version->setAlignment(Qt::AlignCenter);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto* motto = new QLabel("The easy-to-use text adventure game system.");
    motto->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(picture(LanternPicture()));
    // The front picture is scaled to 300 pixels wide, keeping its proportions, and with stretch 1
    // takes the spare width beside the lantern.
    top->addWidget(picture(FrontPicture().scaledToWidth(300, Qt::SmoothTransformation)), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bevel());
    layout->addWidget(version);
    layout->addWidget(motto);
    layout->addWidget(bevel());
    layout->addWidget(okButton(this));
}

} // namespace vesk
