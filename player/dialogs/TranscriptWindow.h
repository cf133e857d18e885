#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace vesk {

// The transcript: every command of the run with its time of day. Lines are added, never
// removed.
class TranscriptWindow : public QWidget {
    Q_OBJECT
public:
    TranscriptWindow();

    // Appends the time of day (hours, minutes, seconds) + " : " + the text.
    void addLine(const QString& text);
    // The lines so far, oldest first.
    QStringList lines() const;

private:
    QPlainTextEdit* mmoTranscript_ = nullptr;
};

} // namespace vesk
