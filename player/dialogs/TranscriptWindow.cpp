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
    mmoTranscript_->appendPlainText(QTime::currentTime().toString("HH:mm:ss") + " : " + text);
}

QStringList TranscriptWindow::lines() const {
    const QString text = mmoTranscript_->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

} // namespace vesk
