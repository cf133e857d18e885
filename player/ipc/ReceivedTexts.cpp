/*
 * Queues texts and hands them to the handler one per timer tick. push starts a zero-delay tick,
 * and handleNext asks the gate first; a closed gate restarts the timer at retryMs. handling_ stops
 * a tick from running a second text while the handler lets events run.
 */
#include "ipc/ReceivedTexts.h"

#include <utility>

namespace vesk {

ReceivedTexts::ReceivedTexts(Gate gate, Handler handler, QObject* parent)
    : QObject(parent), gate_(std::move(gate)), handler_(std::move(handler)) {
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &ReceivedTexts::handleNext);
}

void ReceivedTexts::push(const QString& text) {
    texts_.push_back(text);
    // Several pushes in a row lead to only one pending tick.
    if (!handling_ && !next_.isActive())
        next_.start(0);
}

void ReceivedTexts::handleNext() {
    // A tick that comes during handling does nothing, because the Handling destructor restarts the
    // timer for any texts that remain.
    if (handling_ || texts_.empty())
        return;
    if (!gate_()) {
        next_.start(retryMs);
        return;
    }
    // The text is taken off the queue before the handler runs, so a push made from inside the
    // handler lands behind it.
    const QString text = std::move(texts_.front());
    texts_.pop_front();
    // Marks the handling for its whole length and, however the handler ends, moves on to
    // the texts that came meanwhile.
    struct Handling {
        ReceivedTexts& texts;
        explicit Handling(ReceivedTexts& t) : texts(t) { texts.handling_ = true; }
        ~Handling() {
            texts.handling_ = false;
            if (!texts.texts_.empty())
                texts.next_.start(0);
        }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;
    } handling(*this);
    handler_(text);
}

} // namespace vesk
