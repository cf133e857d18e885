/*
 * Answers modal windows for tests by polling. A timer that queues itself again looks every 5 ms at
 * the active modal widget. If that widget is not yet marked answered, it marks it, records a
 * SeenModal of it and runs the oldest queued answer on it. The mark is a dynamic property that an
 * event filter clears on hide, so a reused dialog is answered again on its next showing. With no
 * answer queued, a modal window fails the test after 400 looks in a row and is closed.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace vesk::test {

namespace {

constexpr int pollMilliseconds = 5;
constexpr int unansweredPollLimit = 400; // two seconds
constexpr const char* answeredMark = "answeredByTest";

// Every '&' is removed, so "&Yes" and "Yes" compare equal.
QString withoutAccelerator(QString caption) {
    return caption.remove('&');
}

SeenModal describe(QWidget* window) {
    SeenModal seen{window->windowTitle(), {}, {}};
    if (auto* box = qobject_cast<QMessageBox*>(window))
        seen.Text = box->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible())
            seen.Buttons << withoutAccelerator(button->text());
    return seen;
}

} // namespace

ModalAnswerer::ModalAnswerer() {
    QTimer::singleShot(pollMilliseconds, this, &ModalAnswerer::poll);
}

ModalAnswerer::~ModalAnswerer() {
    // Once this is set, the next queued look returns at once and queues no further look.
    stopped_ = true;
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected modal windows never showed";
}

void ModalAnswerer::clickNext(const QString& caption) {
    answerNext([caption](QWidget* window) { clickButton(window, caption); });
}

void ModalAnswerer::answerNext(std::function<void(QWidget*)> answer) {
    answers_.push_back(std::move(answer));
}

void ModalAnswerer::clickButton(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (withoutAccelerator(button->text()) == withoutAccelerator(caption)) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" in \""
                  << window->windowTitle().toStdString() << "\"";
}

void ModalAnswerer::markAnswered(QWidget* window) {
    window->setProperty(answeredMark, true);
    window->installEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->setProperty(answeredMark, false);
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void ModalAnswerer::poll() {
    if (stopped_)
        return;
    // The next look is queued first: an answer may open a modal window of its own, whose
    // event loop then runs the next look.
    QTimer::singleShot(pollMilliseconds, this, &ModalAnswerer::poll);
    QWidget* modal = QApplication::activeModalWidget();
    // When there is no modal window, or an answered one, the count resets, so the limit measures
    // only how long one unanswered window has waited.
    if (!modal || modal->property(answeredMark).toBool()) {
        unansweredPolls_ = 0;
        return;
    }
    if (answers_.empty()) {
        if (++unansweredPolls_ < unansweredPollLimit)
            return;
        ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString()
                      << "\": " << describe(modal).Text.toStdString();
        // The window is marked before it is closed, so if it lingers, later looks do not fail the
        // test again for the same window.
        markAnswered(modal);
        modal->close();
        return;
    }
    unansweredPolls_ = 0;
    markAnswered(modal);
    seen_.push_back(describe(modal));
    // The answer leaves the queue before it runs, so a modal window it opens gets the next answer.
    std::function<void(QWidget*)> answer = std::move(answers_.front());
    answers_.pop_front();
    answer(modal);
}

} // namespace vesk::test
