/*
 * Shows a cut scene modally: CutScenePage wraps the text into a full page, which is loaded into
 * one HtmlPane above a centred Continue button, and showCutScene blocks in exec() until the dialog
 * closes.
 */
#include "modals/CutSceneWindow.h"

#include "narrative/Html.h"
#include "widgets/HtmlPane.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vesk {

QString CutScenePage(const QString& text, int backgroundImage) {
    return QString::fromStdString(BodyTag(backgroundImage)) + text + "</BODY>";
}

// With only the title hint after CustomizeWindowHint, the title bar has no close or other buttons.
CutSceneWindow::CutSceneWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmCutScene");
    resize(538, 439);
    htmlCutScene_ = new HtmlPane;
    htmlCutScene_->setObjectName("htmlCutScene");
    auto* bottom = new QWidget;
    btnContinue_ = new QPushButton("Continue");
    // As the default button, it is pressed by Enter anywhere in the dialog, which accepts it.
    btnContinue_->setDefault(true);
    connect(btnContinue_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch();
    buttons->addWidget(btnContinue_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(htmlCutScene_, 1);
    column->addWidget(bottom);
}

void CutSceneWindow::showCutScene(const QString& caption, const QString& text, const PaneLook& look,
                                  int backgroundImage) {
    setWindowTitle(caption);
    htmlCutScene_->setLook(look);
    htmlCutScene_->loadPage(CutScenePage(text, backgroundImage));
    // A scene is read from its beginning.
    htmlCutScene_->moveCursor(QTextCursor::Start);
    htmlCutScene_->verticalScrollBar()->setValue(0);
    btnContinue_->setFocus();
    // The dialog's result is not used: accepting and rejecting both just return.
    exec();
}

} // namespace vesk
