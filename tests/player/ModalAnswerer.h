#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

namespace vesk::test {

// What a test saw of a modal window it answered.
struct SeenModal {
    QString Title;
    QString Text;        // a message box's text; empty for other windows
    QStringList Buttons; // the captions of its buttons, "&" taken out
};

// Answers the modal windows a test expects, in the order they show: each queued answer runs
// on the next modal window that shows (also one opened while an answer runs), typically
// clicking one of its buttons by caption. A modal window that shows with no answer queued is
// closed after a while and fails the test, so that a test never hangs.
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    ModalAnswerer();
    ~ModalAnswerer() override;

    // Queues an answer that clicks the button with this caption ("&" ignored).
    void clickNext(const QString& caption);
    // Queues an answer that does what it likes with the window.
    void answerNext(std::function<void(QWidget*)> answer);

    // Clicks a window's button by its caption; fails the test when there is none.
    static void clickButton(QWidget* window, const QString& caption);

    // The windows answered so far, in order.
    const std::vector<SeenModal>& seen() const { return seen_; }
    bool allAnswered() const { return answers_.empty(); }

protected:
    // Forgets that a window was answered once it hides, so that a window shown again (the
    // program keeps its dialogs) is answered again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    void markAnswered(QWidget* window);

    std::deque<std::function<void(QWidget*)>> answers_;
    std::vector<SeenModal> seen_;
    int unansweredPolls_ = 0;
    bool stopped_ = false;
};

} // namespace vesk::test
