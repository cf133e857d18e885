/*
 * Keeps a time-stamped log of the game in a read-only text box. While the window is hidden, new
 * lines wait in waiting_ and are appended in one step when it is next shown.
 */
#include "dialogs/TranscriptWindow.h"

#include <QPlainTextEdit>
#include <QTime>
#include <QVBoxLayout>

namespace vesk {

TranscriptWindow::TranscriptWindow() {
    setObjectName("frmTranscrypt");
    setWindowTitle("Transcript");
    resize(420, 360);
    mmoTranscript_ = new QPlainTextEdit;
    mmoTranscript_->setObjectName("mmoTranscript");
    mmoTranscript_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mmoTranscript_);
}

void TranscriptWindow::addLine(const QString& text) {
    // A line reads e.g. "12:03:07 : look".
    const QString line = QTime::currentTime().toString("HH:mm:ss") + " : " + text;
    // A hidden text box would lay every line out at once, each turn of the game.
    if (isVisible())
        mmoTranscript_->appendPlainText(line);
    else
        waiting_ << line;
}

QStringList TranscriptWindow::lines() const {
    const QString text = mmoTranscript_->toPlainText();
    // Shown lines come first, then waiting ones. An empty box gives no lines, not one empty line.
    return (text.isEmpty() ? QStringList() : text.split('\n')) + waiting_;
}

void TranscriptWindow::showEvent(QShowEvent* event) {
    if (!waiting_.isEmpty()) {
        // All waiting lines are appended in a single call.
        mmoTranscript_->appendPlainText(waiting_.join('\n'));
        waiting_.clear();
    }
    QWidget::showEvent(event);
}

} // namespace vesk
