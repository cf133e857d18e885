#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;

namespace vesk {

// "Getting Started...": offers the tutorial when a game is entered. "Show Me Now!" accepts it,
// "Maybe Later..." (and any other close) rejects it; whenever it closes with "Don't ask me
// again" ticked, dontAskAgain runs.
class TutorialOffer : public QDialog {
    Q_OBJECT
public:
    explicit TutorialOffer(QWidget* parent = nullptr);

    // Runs when the dialog closes with the check box ticked.
    std::function<void()> dontAskAgain;

    QCheckBox* dontAskBox() const { return chboxAsk_; }

    void done(int result) override;

private:
    QCheckBox* chboxAsk_ = nullptr;
};

} // namespace vesk
