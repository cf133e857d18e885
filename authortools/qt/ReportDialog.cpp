/*
 * Shows a Report modally in a read-only text pane above a bar holding a centred Continue button,
 * which accepts the dialog. The constructor builds the pane and the bar; setReport replaces the
 * pane's text; showReport calls setReport and then runs the dialog with exec. Each report line
 * becomes one paragraph, with its label in bold followed by its value in normal weight.
 */
#include "qt/ReportDialog.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vesk {

ReportDialog::ReportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("ReportForm");
    setWindowTitle("Report");
    resize(420, 360);

    reReport_ = new QTextEdit(this);
    reReport_->setObjectName("reReport");
    reReport_->setReadOnly(true);
    // Pasted or dropped rich text is taken as plain text.
    reReport_->setAcceptRichText(false);
    reReport_->setFocusPolicy(Qt::NoFocus);
    // A scroll bar that is always shown keeps the text width fixed when a report grows past the
    // pane's height.
    reReport_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // White and black are set explicitly, so the pane looks the same under any palette or theme.
    QPalette colours = reReport_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    reReport_->setPalette(colours);

    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName("pnlBottom");
    btnContinue_ = new QPushButton("Continue", bottomBar_);
    btnContinue_->setObjectName("btnContinue");
    // As the default button, Continue is pressed by Enter.
    btnContinue_->setDefault(true);
    connect(btnContinue_, &QPushButton::clicked, this, &QDialog::accept);
    // Equal stretches on both sides keep the button in the middle of the bar at any width.
    auto* bar = new QHBoxLayout(bottomBar_);
    bar->addStretch(1);
    bar->addWidget(btnContinue_);
    bar->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(reReport_, 1);
    layout->addWidget(bottomBar_);
}

void ReportDialog::setReport(const Report& report) {
    if (report.Caption)
        setWindowTitle(QString::fromStdString(*report.Caption));
    reReport_->clear();
    QTextCharFormat plain;
    // insertText applies only the format it is given, so the value needs a normal-weight format of
    // its own and does not take on the label's bold.
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Texts go in through the cursor, never as HTML, so that a game's texts show as written.
    QTextCursor cursor(reReport_->document());
    // A block break goes only between lines: three lines make two breaks and leave no empty
    // paragraph at the end; a report with no lines leaves the pane empty.
    bool first = true;
    for (const ReportLine& line : report.Lines) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertText(QString::fromStdString(line.Label), bold);
        cursor.insertText(QString::fromStdString(line.Value), plain);
    }
    // After the inserts the view would be at the end; this moves it back to the first line.
    reReport_->moveCursor(QTextCursor::Start);
}

void ReportDialog::showReport(const Report& report) {
    setReport(report);
    // exec's result is not used: Continue is the only way the dialog accepts.
    exec();
}

} // namespace vesk
