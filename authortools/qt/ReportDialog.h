#pragma once

#include "itemlist/Report.h"

#include <QDialog>

class QPushButton;
class QTextEdit;
class QWidget;

namespace vesk {

// The report window: a modal window showing a report in a white, read-only pane that never
// takes the focus, labels in bold, with "Continue" centred in the bar below, however the
// window is sized.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // The window stacks above `parent` (the item list, which stays on top).
    explicit ReportDialog(QWidget* parent);

    // Empties the pane and writes the report's lines into it, every text as plain text; takes
    // the report's caption when it has one, else keeps the caption it has.
    void setReport(const Report& report);
    // setReport, then shows the window modally until Continue.
    void showReport(const Report& report);

    QTextEdit* pane() const { return reReport_; }
    QWidget* bottomBar() const { return bottomBar_; }
    QPushButton* continueButton() const { return btnContinue_; }

private:
    QTextEdit* reReport_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    QPushButton* btnContinue_ = nullptr;
};

} // namespace vesk
