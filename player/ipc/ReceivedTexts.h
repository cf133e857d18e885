#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

namespace vesk {

// Received texts waiting to be handled, handled one at a time in the order they came, each only
// when the owner's gate is open; while it is closed they wait and the gate is asked again a
// little later. A text that arrives while one is being handled (the handler may let events
// run) waits for that one to end.
class ReceivedTexts : public QObject {
    Q_OBJECT

public:
    using Gate = std::function<bool()>;
    using Handler = std::function<void(const QString&)>;

    // How long the texts wait before the gate is asked again.
    static constexpr int retryMs = 100;

    ReceivedTexts(Gate gate, Handler handler, QObject* parent = nullptr);

    // Queues the text; it is handled from the event loop, never inside this call.
    void push(const QString& text);
    std::size_t waiting() const { return texts_.size(); }
    bool handling() const { return handling_; }

private:
    void handleNext();

    Gate gate_;
    Handler handler_;
    std::deque<QString> texts_;
    QTimer next_;
    bool handling_ = false;
};

} // namespace vesk
