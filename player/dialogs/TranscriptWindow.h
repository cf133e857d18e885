#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace vesk {

// The transcript: every command of the run with its time of day. Lines are added, never
// removed; while the window is hidden they wait, and are put in its text as it is shown.
class TranscriptWindow : public QWidget {
    Q_OBJECT
public:
    TranscriptWindow();

    // Appends the time of day (hours, minutes, seconds) + " : " + the text.
    void addLine(const QString& text);
    // The lines so far, oldest first.
    QStringList lines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* mmoTranscript_ = nullptr;
    QStringList waiting_; // lines added while hidden, oldest first
};

} // namespace vesk
